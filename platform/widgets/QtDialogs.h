#pragma once
// The real Qt side of the message-box, file-chooser and colour-chooser hooks. The program
// installs both at start; tests keep their scripted hooks instead.
#include "platform/ColorDialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"

#include <QString>

class QWidget;

inline const char* const kMessageBoxTitle = "Tarvo99";

// A modal box titled "Tarvo99"; closing it counts as Cancel (No for Yes/No).
MsgResult ShowQtMessageBox(const std::string& text, MsgSymbol symbol, MsgButtons buttons);
// A non-native file dialog; nothing when cancelled.
std::optional<std::string> ShowQtFileDialog(FileDialogKind kind, const FileDialogRequest& request);

// A non-native colour dialog preset to the 0x00BBGGRR colour; nothing when cancelled.
std::optional<std::int32_t> ShowQtColorDialog(std::int32_t initial);

// Installs the three Qt dialogs above and the printer set-up dialog as the handlers.
void InstallQtDialogs();

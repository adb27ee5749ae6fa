#pragma once
// The real Qt side of the message-box and file-chooser hooks. The program
// installs both at start; tests keep their scripted hooks instead.
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"

#include <QString>

class QWidget;

inline const char* const kMessageBoxTitle = "Tarvo99";

// A modal box titled "Tarvo99"; closing it counts as Cancel (No for Yes/No).
MsgResult ShowQtMessageBox(const std::string& text, MsgSymbol symbol, MsgButtons buttons);
// A non-native file dialog; nothing when cancelled.
std::optional<std::string> ShowQtFileDialog(FileDialogKind kind, const FileDialogRequest& request);

// Installs ShowQtMessageBox and ShowQtFileDialog as the handlers.
void InstallQtDialogs();

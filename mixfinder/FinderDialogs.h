// The finder's boxes and its print and font dialogs, behind one hook that tests answer.
#pragma once

#include <QString>

class QFont;
class QPrinter;
class QWidget;

inline constexpr const char* FinderBoxTitle = "Vorpex Search";

class TFinderDialogHook
{
public:
    virtual ~TFinderDialogHook() = default;
    virtual void Message(QWidget* parent, const QString& text) = 0;
    // True when the user confirms printing; may set up the printer.
    virtual bool Print(QWidget* parent, QPrinter& printer) = 0;
    // True when the user picks a font; font holds the current font on entry.
    virtual bool Font(QWidget* parent, QFont& font) = 0;
};

// Installs a hook (nullptr restores the Qt dialogs).
void SetFinderDialogHook(TFinderDialogHook* hook);

void ShowFinderMessage(QWidget* parent, const QString& text);
bool RunFinderPrintDialog(QWidget* parent, QPrinter& printer);
bool RunFinderFontDialog(QWidget* parent, QFont& font);

// Places a window in the middle of its screen before it is first shown.
void CentreOnScreen(QWidget* window);

#pragma once
// The program's one printer and its set-up dialog. The printer works at a
// fixed 600 dots per inch, so every printed size follows from that number;
// without a system printer it prints to PDF files. The set-up dialog goes
// through a hook, as the file choosers do: the program installs Qt's print
// dialog, tests answer it.
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>

class QPrinter;

inline constexpr int kPrinterDpi = 600;

// Made on first use: the system's default printer, or a PDF file.
QPrinter& Printer();
// The platform widgets' process-wide state as a program starts with it: no
// printer yet, so the next use makes a new one and every set-up choice is
// gone. Hold no reference to the old one across it.
void ResetPrinter();

// PrinterSetupDialog1: the printer (a system printer or a PDF file), the
// paper and the orientation, for a system printer its own choices, and for
// a PDF file the file in pdfFile; false when cancelled. The resolution stays
// at kPrinterDpi.
bool ShowPrinterSetup(QPrinter& printer, std::string& pdfFile);

using PrinterSetupHandler = std::function<bool(QPrinter&, std::string&)>;
// Installs a handler and returns the previous one. Without one the dialog
// cancels and is reported as a hook failure.
PrinterSetupHandler SetPrinterSetupHandler(PrinterSetupHandler handler);
// The non-native dialog "Print Setup".
bool ShowQtPrinterSetup(QPrinter& printer, std::string& pdfFile);

// Test hook: answers from a queue of handlers (each may change the printer and
// the file and says OK or Cancel) and counts the dialogs shown.
class ScriptedPrinterSetup
{
public:
    explicit ScriptedPrinterSetup(std::initializer_list<PrinterSetupHandler> answers = {});
    ~ScriptedPrinterSetup();
    ScriptedPrinterSetup(const ScriptedPrinterSetup&) = delete;
    ScriptedPrinterSetup& operator=(const ScriptedPrinterSetup&) = delete;

    int Shown() const { return shown_; }

private:
    std::deque<PrinterSetupHandler> answers_;
    int shown_ = 0;
    PrinterSetupHandler previous_;
};

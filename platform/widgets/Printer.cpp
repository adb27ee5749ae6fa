/*
 * Holds the one shared QPrinter and runs its set-up through a replaceable handler. Printer() makes
 * the object on demand and ResetPrinter drops it. ShowPrinterSetup calls whichever handler is
 * installed, such as ShowQtPrinterSetup with the real dialog or the answer queue of a
 * ScriptedPrinterSetup.
 */
#include "platform/widgets/Printer.h"

#include "platform/MessageBox.h"
#include "platform/widgets/PrinterSetupDialog.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// A static inside the function is built at the first call, so a handler can be installed even
// while other globals are still being constructed.
PrinterSetupHandler& Handler()
{
    static PrinterSetupHandler handler;
    return handler;
}

// Left at exit: freed then, it would go after the application object.
QPrinter* ThePrinter = nullptr;

} // namespace

QPrinter& Printer()
{
    if (!ThePrinter) {
        ThePrinter = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::defaultPrinter().isNull())
            ThePrinter->setOutputFormat(QPrinter::PdfFormat);
        ThePrinter->setResolution(kPrinterDpi);
    }
    return *ThePrinter;
}

void ResetPrinter()
{
    delete ThePrinter;
    ThePrinter = nullptr;
}

bool ShowPrinterSetup(QPrinter& printer, std::string& pdfFile)
{
    if (!Handler()) {
        ReportHookFailure("printer set-up dialog with no handler");
        return false;
    }
    // The handler may change the printer and still return false, so the resolution is set again
    // after a cancel too.
    const bool accepted = Handler()(printer, pdfFile);
    // A new printer or format brings its own resolution: the printed sizes rely on this one.
    printer.setResolution(kPrinterDpi);
    return accepted;
}

PrinterSetupHandler SetPrinterSetupHandler(PrinterSetupHandler handler)
{
    PrinterSetupHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

bool ShowQtPrinterSetup(QPrinter& printer, std::string& pdfFile)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    TPrinterSetupDialog dialog(ChoiceOf(printer, pdfFile), AvailablePrinters(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after OK: a cancel leaves both the printer and pdfFile untouched.
    const TPrinterChoice choice = dialog.Choice();
    ApplyChoice(printer, choice);
    pdfFile = choice.file.toStdString();
    return true;
}

ScriptedPrinterSetup::ScriptedPrinterSetup(std::initializer_list<PrinterSetupHandler> answers)
    : answers_(answers)
{
    previous_ = SetPrinterSetupHandler([this](QPrinter& printer, std::string& pdfFile) {
        ++shown_;
        if (answers_.empty()) {
            ReportHookFailure("unanswered printer set-up dialog");
            return false;
        }
        // Taken off the queue before it runs, so an answer that opens another set-up dialog gets
        // the next one.
        PrinterSetupHandler answer = std::move(answers_.front());
        answers_.pop_front();
        return answer(printer, pdfFile);
    });
}

ScriptedPrinterSetup::~ScriptedPrinterSetup()
{
    // Puts back the handler found at construction, so nested scripts must end in the reverse order
    // of their making.
    SetPrinterSetupHandler(std::move(previous_));
    if (!answers_.empty())
        ReportHookFailure("printer set-up answers left unused: " + std::to_string(answers_.size()));
}

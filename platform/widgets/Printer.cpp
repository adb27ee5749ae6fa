#include "platform/widgets/Printer.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

PrinterSetupHandler& Handler()
{
    static PrinterSetupHandler handler;
    return handler;
}

} // namespace

QPrinter& Printer()
{
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::defaultPrinter().isNull())
            p->setOutputFormat(QPrinter::PdfFormat);
        p->setResolution(kPrinterDpi);
        return p;
    }();
    return *printer;
}

bool ShowPrinterSetup(QPrinter& printer)
{
    if (!Handler()) {
        ReportHookFailure("printer set-up dialog with no handler");
        return false;
    }
    const bool accepted = Handler()(printer);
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

bool ShowQtPrinterSetup(QPrinter& printer)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("Print Setup");
    // Printer, paper and orientation only: the pages are the program's to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

ScriptedPrinterSetup::ScriptedPrinterSetup(std::initializer_list<PrinterSetupHandler> answers)
    : answers_(answers)
{
    previous_ = SetPrinterSetupHandler([this](QPrinter& printer) {
        ++shown_;
        if (answers_.empty()) {
            ReportHookFailure("unanswered printer set-up dialog");
            return false;
        }
        PrinterSetupHandler answer = std::move(answers_.front());
        answers_.pop_front();
        return answer(printer);
    });
}

ScriptedPrinterSetup::~ScriptedPrinterSetup()
{
    SetPrinterSetupHandler(std::move(previous_));
    if (!answers_.empty())
        ReportHookFailure("printer set-up answers left unused: " + std::to_string(answers_.size()));
}

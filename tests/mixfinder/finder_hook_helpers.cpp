/*
 * Stands in for the user: each request is recorded, and printing or picking a font succeeds just
 * when the test has set an answer beforehand.
 */
#include "finder_hook.h"

#include <QPrinter>
#include <QWidget>

void TestFinderHook::Message(QWidget*, const QString& text)
{
    messages << text;
}

bool TestFinderHook::Print(QWidget*, QPrinter& printer)
{
    ++printDialogs;
    if (printToPdf.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    return true;
}

bool TestFinderHook::Font(QWidget*, QFont& font)
{
    ++fontDialogs;
    if (!fontAnswer)
        return false;
    font = *fontAnswer;
    return true;
}

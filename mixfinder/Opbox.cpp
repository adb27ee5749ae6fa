/*
 * Shows the result lines in a text memo beside a column of buttons for closing, printing, choosing
 * the font and copying. The memo's document is the only store of the lines: AddLine appends to it
 * up to MemoCapacity, and Lines reads it back for printing. Positions are set by hand, so
 * resizeEvent has to place the memo and the buttons for each new size.
 */
#include "mixfinder/Opbox.h"

#include "mixfinder/FinderDialogs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

Toutputbox::Toutputbox(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("outputbox");
    setWindowTitle("Vorpex Search Output");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->move(8, 8);

    CancelBtn = new QPushButton("&Close", this);
    BitBtn1 = new QPushButton("&Print ", this);
    BitBtn2 = new QPushButton("&Font", this);
    Button1 = new QPushButton("To C&lipboard", this);
    QPushButton* const buttons[] = {CancelBtn, BitBtn1, BitBtn2, Button1};
    const char* const names[] = {"CancelBtn", "BitBtn1", "BitBtn2", "Button1"};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setObjectName(names[i]);
        buttons[i]->setGeometry(0, 8 + 36 * i, 90, 28);
    }
    connect(CancelBtn, &QPushButton::clicked, this, &Toutputbox::CancelBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Toutputbox::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Toutputbox::BitBtn2Click);
    connect(Button1, &QPushButton::clicked, this, &Toutputbox::Button1Click);

    resize(480, 428);
    CentreOnScreen(this);
}

void Toutputbox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At the initial 480 by 428 the memo gets 360 by 383 and the buttons start at x = 380. The
    // lower bound of 0 avoids negative sizes in a tiny window.
    Memo1->resize(std::max(0, width() - 120), std::max(0, height() - 45));
    for (QPushButton* b : {CancelBtn, BitBtn1, BitBtn2, Button1})
        b->move(width() - 100, b->y());
}

void Toutputbox::ClearLines()
{
    Memo1->clear();
}

bool Toutputbox::AddLine(const QString& line)
{
    // characterCount includes the paragraph separators, and the 1 added below stands for the new
    // line's own. With 3,999,950 used, a line of 49 characters still fits and one of 50 is
    // refused.
    const qsizetype used = Memo1->document()->characterCount();
    if (used + line.size() + 1 > MemoCapacity)
        return false;
    Memo1->appendPlainText(line);
    return true;
}

void Toutputbox::DeleteFirstLine()
{
    QTextCursor cursor(Memo1->document());
    cursor.movePosition(QTextCursor::Start);
    if (Memo1->document()->blockCount() > 1) {
        // Selecting up to the next block takes the line break along, so no empty line remains. A
        // sole line has no next block and is just emptied.
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

QStringList Toutputbox::Lines() const
{
    QStringList lines;
    // An empty document still has one block, which would otherwise come back as one empty line.
    if (Memo1->document()->isEmpty())
        return lines;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

void Toutputbox::CancelBtnClick()
{
    close();
}

void Toutputbox::BitBtn1Click()
{
    QPrinter printer;
    if (!RunFinderPrintDialog(this, printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowFinderMessage(this, "could not start printing");
        return;
    }
    painter.setFont(Memo1->font());
    // Metrics are taken for the printer, so line heights and pageHeight are in the same device
    // pixels.
    const QFontMetrics metrics(painter.font(), &printer);
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = 0;
    for (const QString& line : Lines()) {
        // Testing y > 0 keeps a line taller than the page from producing a blank page first.
        // drawText expects the baseline, which is why the ascent is added below.
        if (y > 0 && y + metrics.lineSpacing() > pageHeight) {
            printer.newPage();
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line);
        y += metrics.lineSpacing();
    }
    painter.end();
}

void Toutputbox::BitBtn2Click()
{
    QFont font = Memo1->font();
    RunFinderFontDialog(this, font);
    Memo1->setFont(font);
}

void Toutputbox::Button1Click()
{
    // copy takes only the selection, so everything is selected first; this replaces a selection
    // the user had made.
    Memo1->selectAll();
    Memo1->copy();
    ShowFinderMessage(this, "copied to clipboard");
}

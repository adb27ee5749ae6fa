/*
 * Holds what the trace setup dialogs share: a modal base class that centres itself over the
 * results window, the OK and Cancel row, and the group of S-parameter radios around a two-port
 * picture. A derived constructor calls MakeMeasureGroup and MakeButtonRow, which fill its widget
 * pointers, and puts the results in its own layout.
 */
#include "results/widgets/SetupDialog.h"

#include "platform/widgets/WindowPlacement.h"
#include "results/widgets/Graph.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

TSetupDialog::TSetupDialog(TGraphwin& graph, const QString& caption) : QDialog(&graph), graph_(graph)
{
    setWindowTitle(caption);
    setModal(true);
}

void TSetupDialog::showEvent(QShowEvent* event)
{
    const QRect owner = graph_.frameGeometry();
    // size() leaves out the window frame, so the frame's margins are added before centring. An
    // owner at 100 and 800 wide with a 500-wide dialog gives 100 + 150 = 250; a dialog wider than
    // its owner gets a negative offset.
    const QSize size = this->size().grownBy(FrameMargins(*this, &graph_));
    // Centred on the results window, which may stand at the screen's edge or be
    // smaller than the dialog: kept on the screen.
    MoveOnScreen(*this,
                 QPoint(owner.left() + (owner.width() - size.width()) / 2,
                        owner.top() + (owner.height() - size.height()) / 2),
                 &graph_);
    QDialog::showEvent(event);
}

// Sets both pointers for the caller. Cancel is connected here, but OK is not: the derived dialog
// must connect its own handler, which stores the values before it calls accept. The returned row
// has no parent until the caller adds it to a layout.
QHBoxLayout* TSetupDialog::MakeButtonRow(QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    ok->setDefault(true);
    cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

namespace {

// A box with port 1 on the left and port 2 on the right.
QPixmap TwoPortPicture()
{
    QPixmap picture(96, 56);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(30, 10, 36, 36);
    p.drawLine(6, 20, 30, 20);
    p.drawLine(6, 36, 30, 36);
    p.drawLine(66, 20, 90, 20);
    p.drawLine(66, 36, 90, 36);
    // The terminals are drawn after the lines, so their white circles cover the line ends.
    p.setBrush(Qt::white);
    for (int x : {6, 90})
        for (int y : {20, 36})
            p.drawEllipse(QPointF(x, y), 2.5, 2.5);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRect(31, 10, 12, 36), Qt::AlignCenter, "1");
    p.drawText(QRect(53, 10, 12, 36), Qt::AlignCenter, "2");
    return picture;
}

} // namespace

// Sets the four pointers, so callers may use them only after this call. The radios belong to the
// group box and are made in the order S21, S11, S22, S12, which is also their default tab order.
// In the grid S11 and S22 stand beside their ports, with S21 above and S12 below the picture.
QGroupBox* MakeMeasureGroup(QWidget* parent, QRadioButton*& s11, QRadioButton*& s21, QRadioButton*& s12,
                            QRadioButton*& s22)
{
    auto* group = new QGroupBox("Measure", parent);
    s21 = new QRadioButton("S21", group);
    s11 = new QRadioButton("S11", group);
    s22 = new QRadioButton("S22", group);
    s12 = new QRadioButton("S12", group);
    auto* buttons = new QButtonGroup(group);
    for (QRadioButton* r : {s21, s11, s22, s12})
        buttons->addButton(r);
    auto* picture = new QLabel(group);
    picture->setPixmap(TwoPortPicture());
    auto* grid = new QGridLayout(group);
    grid->addWidget(s21, 0, 1, Qt::AlignHCenter);
    grid->addWidget(s11, 1, 0);
    grid->addWidget(picture, 1, 1, Qt::AlignCenter);
    grid->addWidget(s22, 1, 2);
    grid->addWidget(s12, 2, 1, Qt::AlignHCenter);
    return group;
}

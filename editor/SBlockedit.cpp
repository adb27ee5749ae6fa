/*
 * Shows and edits the measured data of one- and two-port blocks through a working set that stands
 * between the dialog and the document. FormShow loads the block's slot into the set, FormPaint
 * draws it, and Load File replaces its contents. OK finds a slot, stores the tolerances in the
 * component and copies the set back. The base class holds this sequence, while the two derived
 * dialogs supply the copying and the table layout. Rows count from 1, and field 1 of row 1 holds
 * the number of points.
 */
#include "editor/SBlockedit.h"

#include "core/Clipboard.h"
#include "core/DeleteItems.h"
#include "core/Numbers.h"
#include "core/Useful.h"
#include "core/widgets/RealEdit.h"
#include "editor/DialogLayout.h"
#include "platform/FileDialogs.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "simulation/s2pconv.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Each set is reloaded whenever its dialog is shown, so data loaded from a file and then cancelled
// does not reach the next block.
T2pdatarray TwoPortWorkingSet;
T2pdatarray OnePortWorkingSet;
QPointer<Tedit2p> edit2p;
QPointer<TEdit1p> Edit1p;

namespace {

// Radians in one degree. Angles are kept in radians and divided by this for display: 1.5708 shows
// as 90.000.
constexpr double DegreeFactor = 0.017453292;

// The cancel button's object name is part of the form because it differs between the two dialogs.
const TSBlockForm TwoPortForm{
    "edit2p",
    "2 port properties",
    ctTwoPortBlock,
    "BitBtn5",
    "2 port S Parameter Files (*.S2P)|*.S2P|HP Network Analyzer, CITIFILE format (*.d2)|*.d2|"
    "All S files(*.s1p;*.s2p;*.d1;*.d2)|*.s1p;*.s2p;*.d1;*.d2|All Files (*.*)|*.*",
    "*.s2p",
    "S2P",
    &TwoPortWorkingSet,
};

const TSBlockForm OnePortForm{
    "Edit1p",
    "S parameter 1 port properties",
    ctOnePortBlock,
    "BitBtn2",
    "1 port S parameter files (*.s1p)|*.s1p|HP Network Analyzer, CITIFILE format (*.d1)|*.d1|"
    "All S files (*.s1p,*.s2p,*.d1,*.d2)|*.s1p;*.s2p;*.d1;*.d2|All Files (*.*)|*.*",
    "*.s1p",
    "s1p",
    &OnePortWorkingSet,
};

// Enabled alone, without the selectable and editable flags, makes the cell plain display. The
// table takes ownership in setItem and deletes the item that was there before, so repainting does
// not leak.
QTableWidgetItem* cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

std::string frequencyText(double hz)
{
    return FormatEng(6, hz) + "Hz";
}

std::string magnitudeText(double magnitude)
{
    return FormatFixed(3, magnitude);
}

std::string angleText(double radians)
{
    return FormatFixed(3, radians / DegreeFactor) + "\u00B0";
}

// Tolerances of 100 % or more make factors of zero or below: negative magnitudes, and a
// zero divisor where the angle is scaled.
constexpr double MaxTolerance = 99.99;

} // namespace

// The working set is held by reference, so edits reach the program-wide set directly. The virtual
// methods cannot be called from here, as the derived part does not exist yet; the derived
// constructors set up the columns.
TSBlockDialog::TSBlockDialog(QWidget* mainWindow, const TSBlockForm& form)
    : TComponentDialog(mainWindow), form_(form), ws_(*form.workingSet)
{
    setObjectName(form.name);
    setWindowTitle(form.caption);
    StringGrid1 = new QTableWidget;
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setMinimumSize(form.ctype == ctTwoPortBlock ? 700 : 400, 220);
    Edit1 = new QLineEdit;
    Edit1->setObjectName("Edit1");
    BitBtn3 = new QPushButton("Load File");
    BitBtn3->setObjectName("BitBtn3");
    // Qt lets a push button in a dialog become the one Enter presses; this keeps Load File out of
    // that.
    BitBtn3->setAutoDefault(false);
    CheckBox1 = new QCheckBox("Enabled");
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    RealEdit1 = NewRealEdit("RealEdit1", "%", 2, 0, MaxTolerance);
    RealEdit2 = NewRealEdit("RealEdit2", "%", 2, 0, MaxTolerance);
    RealEdit1->setMinimumWidth(70);
    RealEdit2->setMinimumWidth(70);
    // These values last until the first FormShow, which replaces them with the component's own.
    RealEdit1->SetValue(5);
    RealEdit2->SetValue(5);
    BitBtn1 = OkButton("BitBtn1");
    CancelBtn = CancelButton(form.cancelName);

    auto* tolerances = new QGroupBox("Tolerances");
    auto* tolLayout = new QHBoxLayout(tolerances);
    tolLayout->addWidget(CheckBox1);
    tolLayout->addSpacing(8);
    tolLayout->addWidget(new QLabel("Mag"));
    tolLayout->addWidget(RealEdit1);
    tolLayout->addWidget(new QLabel("Ang"));
    tolLayout->addWidget(RealEdit2);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel("Name"));
    nameRow->addWidget(Edit1, 1);
    nameRow->addWidget(BitBtn3);
    auto* lower = new QHBoxLayout;
    lower->addWidget(tolerances);
    lower->addStretch();
    lower->addLayout(ButtonColumn({BitBtn1, CancelBtn}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(lower);

    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, Guarded([this] { BitBtn3Click(); }));
    connect(CheckBox1, &QCheckBox::toggled, this, Guarded([this] { CheckBox1Click(); }));
    FixSize();
}

void TSBlockDialog::FormShow()
{
    const TcomponentRec& c = Component();
    // A block whose slot a damaged file spoilt opens without data.
    LoadWorkingSet(BlockDataSlot(c));
    // The upper limit stands for both sides, since OK stores the lower one as its negative.
    RealEdit1->SetValue(c.value[2].maxtol);
    RealEdit2->SetValue(c.value[3].maxtol);
    CheckBox1->setChecked(c.value[2].TolEn);
    // Called directly because toggled is not emitted when setChecked leaves the state as it was.
    CheckBox1Click();
    FormPaint();
    KeepOnScreen(pos());
}

void TSBlockDialog::FormPaint()
{
    StringGrid1->clearSelection();
    StringGrid1->setCurrentItem(nullptr);
    Edit1->setText(Cp1252ToQString(ws_.name));
    StringGrid1->setUpdatesEnabled(false);
    // A set without points shows the heading row alone.
    const int n = DataSetCount(ws_);
    // The rows must exist before ShowRows: a table ignores items set outside its row count.
    StringGrid1->setRowCount(n);
    ShowRows(n);
    StringGrid1->setUpdatesEnabled(true);
}

void TSBlockDialog::SetColumnWidths(int width, int firstWidth)
{
    // The default size goes first, because it also resizes the columns already there and would
    // undo the wider first one. The minimum of 1 covers a table too narrow for the callers'
    // subtraction.
    StringGrid1->horizontalHeader()->setDefaultSectionSize(std::max(width, 1));
    StringGrid1->setColumnWidth(0, std::max(firstWidth, 1));
}

void TSBlockDialog::BitBtn3Click()
{
    // A loaded file changes the working set and the display; the block's slot stays untouched
    // until OK. Dismissing the file dialog changes nothing.
    FileDialogRequest request;
    request.title = "Open";
    request.filter = QtFileFilter(form_.filter);
    request.fileName = form_.fileName;
    request.defaultExt = form_.defaultExt;
    const std::optional<std::string> chosen = ChooseOpenFile(request);
    // A file that is refused or cannot be read leaves the working set as it was.
    bool read = false;
    if (chosen)
        GuardedHandler([&] { read = ReadSParamFile(*chosen, ws_); });
    if (read)
        FormPaint();
}

void TSBlockDialog::CheckBox1Click()
{
    RealEdit1->setEnabled(CheckBox1->isChecked());
    RealEdit2->setEnabled(CheckBox1->isChecked());
}

void TSBlockDialog::BitBtn1Click()
{
    // The slot is settled before anything is written. When none is free, the dialog stays open and
    // the component and data sets are unchanged.
    TcomponentRec& c = Component();
    int slot = BlockDataSlot(c);
    if (slot == 0) {
        // Only the 50 slots are read or written: the block takes a free one.
        slot = FreeDataSlot(TheSchema.drawdat, form_.ctype);
        if (slot == 0) {
            ShowMessageBox(form_.ctype == ctTwoPortBlock ? kNoTwoPortSlotText : kNoOnePortSlotText,
                           MsgSymbol::Warning, MsgButtons::Ok);
            return;
        }
        c.value[1].nom = slot;
    }
    const double mag = RealEdit1->value();
    const double ang = RealEdit2->value();
    const bool on = CheckBox1->isChecked();
    // The tolerance is a percentage around a factor of 1: 5 is stored as -5 and 5, a factor from
    // 0.95 to 1.05. The percentage is kept even when switched off, so it reappears the next time
    // the dialog is shown.
    auto setTolerance = [on](TtolValue& v, double tolerance) {
        v.nom = 1;
        v.mintol = -tolerance;
        v.maxtol = tolerance;
        v.TolEn = on;
        v.TolPercent = true;
    };
    setTolerance(c.value[2], mag);
    setTolerance(c.value[3], ang);
    StoreWorkingSet(slot);
    accept();
}

Tedit2p::Tedit2p(QWidget* mainWindow) : TSBlockDialog(mainWindow, TwoPortForm)
{
    StringGrid1->setColumnCount(9);
    StringGrid1->setHorizontalHeaderLabels(
        {"Freq(Hz)", "S11Mag", "S11Ang", "S21Mag", "S21Ang", "S12Mag", "S12Ang", "S22Mag", "S22Ang"});
}

void Tedit2p::LoadWorkingSet(int slot)
{
    // Slot 0 means the block has no data. A count of 0 is enough to hide the old rows, which stay
    // in memory.
    if (slot == 0) {
        ws_.name.clear();
        ws_.rows[1][1] = 0;
        return;
    }
    ws_ = TheSchema.drawdat.twoportsets[slot];
}

void Tedit2p::StoreWorkingSet(int slot)
{
    T2pdatarray& set = TheSchema.drawdat.twoportsets[slot];
    set = ws_;
    // The name comes after the assignment, which would otherwise overwrite it with the name in the
    // working set; text typed into the edit is not kept there.
    set.name = QStringToCp1252(Edit1->text());
}

void Tedit2p::ShowRows(int count)
{
    // Eight columns of w and a first one of 1.5 w make 19/2 w, hence the 2/19. At a width of 700,
    // w is 71 and the first column 106, 674 in all.
    const int w = (StringGrid1->width() - 25) * 2 / 19;
    SetColumnWidths(w, w * 3 / 2);
    for (int i = 1; i <= count; ++i) {
        const T2prow& r = ws_.rows[i];
        StringGrid1->setItem(i - 1, 0, cell(frequencyText(r[0])));
        // k is the magnitude's field and k + 1 the angle's. Since field 1 is not shown, they land
        // one column to the left: k = 2 fills columns 1 and 2, k = 8 fills 7 and 8.
        for (int k = 2; k <= 9; k += 2) {
            StringGrid1->setItem(i - 1, k - 1, cell(magnitudeText(r[k])));
            StringGrid1->setItem(i - 1, k, cell(angleText(r[k + 1])));
        }
    }
}

TEdit1p::TEdit1p(QWidget* mainWindow) : TSBlockDialog(mainWindow, OnePortForm)
{
    StringGrid1->setColumnCount(3);
    StringGrid1->setHorizontalHeaderLabels({"Freq", "S11Mag", "S11Ang"});
}

void TEdit1p::LoadWorkingSet(int slot)
{
    if (slot == 0) {
        ws_.name.clear();
        ws_.rows[1][1] = 0;
        return;
    }
    // The stored set has its own type, so the four fields a one-port row uses are copied one by
    // one into the two-port layout.
    const T1pdatarray& set = TheSchema.drawdat.oneportsets[slot];
    ws_.name = set.name;
    const int n = DataSetCount(set);
    // Needed for an empty set: the loop then copies nothing, and the previous block's count would
    // remain.
    ws_.rows[1][1] = n;
    for (int i = 1; i <= n; ++i)
        for (int k = 0; k < 4; ++k)
            ws_.rows[i][k] = set.rows[i][k];
}

void TEdit1p::StoreWorkingSet(int slot)
{
    T1pdatarray& set = TheSchema.drawdat.oneportsets[slot];
    set.name = QStringToCp1252(Edit1->text());
    // The point count travels in row 1; rows beyond it are left as they were.
    const int n = DataSetCount(ws_);
    for (int i = 1; i <= n; ++i)
        for (int k = 0; k < 4; ++k)
            set.rows[i][k] = ws_.rows[i][k];
}

void TEdit1p::ShowRows(int count)
{
    // Two columns of w and a first one of 2 w make 4 w. At a width of 400, w is 93 and the first
    // column 186.
    const int w = (StringGrid1->width() - 25) / 4;
    SetColumnWidths(w, 2 * w);
    for (int i = 1; i <= count; ++i) {
        const T2prow& r = ws_.rows[i];
        StringGrid1->setItem(i - 1, 0, cell(frequencyText(r[0])));
        StringGrid1->setItem(i - 1, 1, cell(magnitudeText(r[2])));
        StringGrid1->setItem(i - 1, 2, cell(angleText(r[3])));
    }
}

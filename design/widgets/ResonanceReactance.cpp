/*
 * Recalculates a page of the RF calculator from the quantity edited last. addPage builds the edits
 * and wraps each in a TEditField, through which the calculation functions read and write. Changes
 * of the connected edits go to RecordEdit, which keeps the page and, for each page, a field code;
 * the OK button passes that page to calculatePage. The resonance page goes by its lock buttons
 * instead, tracked in CalcLockList and set by a click or by typing in an edit. Results written by
 * a calculation also change texts, so they can be recorded too.
 */
#include "design/widgets/ResonanceReactance.h"

#include "core/Numbers.h"
#include "core/widgets/RealEdit.h"
#include "design/widgets/CalcForms.h"
#include "platform/Faults.h"
#include "platform/GuardedHandler.h"
#include "platform/widgets/CloseOnEscape.h"
#include "platform/widgets/ShowInFront.h"
#include "platform/widgets/WindowPlacement.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TResonance_reactance* Resonance_reactance = nullptr;

// An edit as the pages read it: the number as shown, after validation.
class TResonance_reactance::TEditField : public TCalcField
{
public:
    explicit TEditField(TRealEdit* edit) : edit_(edit) {}
    double Read() override
    {
        edit_->validate();
        return StrToEng(edit_->text().toStdString());
    }
    // CheckFinite comes first, so that a result that is infinite or not a number does not reach
    // the edit.
    void Write(double x) override { edit_->SetValue(CheckFinite(x)); }
    void SetText(const std::string& text) override
    {
        const QString t = QString::fromStdString(text);
        // Setting even an equal text would move the cursor to the end and clear the selection and
        // undo history.
        if (edit_->text() != t)
            edit_->setText(t);
    }
    std::string Text() const override { return edit_->text().toStdString(); }
    void Validate() override { edit_->validate(); }

private:
    TRealEdit* edit_;
};

// Gives the calculation code the lock buttons by quantity. It looks the button up at each call, so
// it can be made in the constructor's initialiser list, before addPage has created the buttons.
class TResonance_reactance::TButtons : public TLockButtons
{
public:
    explicit TButtons(const TResonance_reactance& w) : w_(w) {}
    bool Down(int quantity) const override { return w_.lockButton(quantity)->isChecked(); }
    // setChecked does not emit clicked, so releasing a button here does not run SpeedButtonClick.
    void Release(int quantity) override { w_.lockButton(quantity)->setChecked(false); }

private:
    const TResonance_reactance& w_;
};

// One edit of a page, RealEdit<number>: its default text, label, unit text,
// decimals and limits (plus and minus limit); on the resonance page also its
// lock button, SpeedButton<number>.
struct TResonance_reactance::TRow
{
    TRealEdit** edit;
    int number;
    const char* text;
    const char* label;
    const char* units;
    int decimals;
    double limit;
    QPushButton** lock = nullptr;
};

namespace {

// Page codes, used as indices into CalcFieldEdited, whose nine entries allow 0 to 8. Code 0 stands
// for no page: calculatePage then does nothing.
constexpr int pgResonance = 1;
constexpr int pgSignal = 3;
constexpr int pgReturnLoss = 4;
constexpr int pgNoise = 5;
constexpr int pgDelay = 8;

} // namespace

TResonance_reactance::~TResonance_reactance()
{
    if (Resonance_reactance == this)
        Resonance_reactance = nullptr;
}

TResonance_reactance::TResonance_reactance(QWidget* parent)
    : QWidget(parent, Qt::Window), buttons_(std::make_unique<TButtons>(*this))
{
    setObjectName("Resonance_reactance");
    setWindowTitle("RF Calculator");
    if (!Resonance_reactance)
        Resonance_reactance = this;
    PageControl1 = NewNotebook(this, "PageControl1");

    // The four defaults describe one mismatch: a reflection coefficient of 0.316 is 10 dB of
    // return loss, and (1 + 0.316) / (1 - 0.316) gives a VSWR of about 1.92.
    addPage(TabSheet1, "TabSheet1", "Return Loss/VSWR",
            {
                {&RealEdit9, 9, "10dB", "Return Loss", "dB", 3, 1e50},
                {&RealEdit10, 10, "1.925", "VSWR", "", 3, 1e50},
                {&RealEdit11, 11, "0.458dB", "Transmisstion Loss", "dB", 3, 1e50},
                {&RealEdit12, 12, "0.316", "Reflection Coeff.", "", 3, 1e50},
            });
    // The defaults agree: 10 dBm is 0.01 W, which in 50 ohms is 0.707 V rms or 2 V peak to peak.
    addPage(TabSheet2, "TabSheet2", "Signal Level",
            {
                {&RealEdit13, 13, "10dBm", "dBm", "dBm", 3, 1e50},
                {&RealEdit14, 14, "0.01W", "Watts", "W", 3, 1e50},
                {&RealEdit15, 15, "0.707Vrms", "Volts rms", "Vrms", 3, 1e50},
                {&RealEdit16, 16, "2Vpk-pk", "Volts pk-pk", "Vpk-pk", 3, 1e50},
                {&RealEdit17, 17, "50R", "System impedance", "R", 3, 1e50},
            });
    // At 100 MHz a reactance of 50 ohms takes 79.577 nH or 31.831 pF, so the defaults are in
    // resonance.
    addPage(TabSheet3, "TabSheet3", "Resonance/Reactance",
            {
                {&RealEdit1, 1, "100MHz", "Resonant Frequency", "Hz", 3, 1e20, &SpeedButton1},
                {&RealEdit2, 2, "50R", "Reactance (XL,XC)", "R", 3, 1e20, &SpeedButton2},
                {&RealEdit4, 4, "", "Inductance", "H", 3, 1e20, &SpeedButton4},
                {&RealEdit3, 3, "31.831pF", "Capacitance", "F", 3, 1e20, &SpeedButton3},
            });
    // Its default is a value, shown in the edit's own format.
    RealEdit4->SetValue(79.577e-9);
    addPage(TabSheet4, "TabSheet4", "Thermal noise",
            {
                {&RealEdit20, 20, "27degC", "Temperature", "degC", 3, 1e20},
                {&RealEdit19, 19, "1Hz", "Bandwidth", "Hz", 3, 1e20},
                {&RealEdit18, 18, "", "Noise Power (W)", "W", 3, 1e20},
                {&RealEdit22, 22, "", "Noise Power (dBm)", "dBm", 3, 1e20},
            });
    addPage(TabSheet8, "TabSheet8", "Freq / Wavelength",
            {
                {&RealEdit5, 5, "300M m/s", "Phase Velocity", " m/s", 4, 1e20},
                {&RealEdit30, 30, "0.01 m", "Physical Length", " m", 4, 1e20},
                {&RealEdit31, 31, "33.333ps", "Delay", "s", 4, 1e20},
                {&RealEdit32, 32, "1.2 Deg", "Phase Shift", " Deg", 2, 1e20},
                {&RealEdit33, 33, "100MHz", "at", "Hz", 2, 1e20},
            });

    BitBtn1 = CalcButton(this, "BitBtn1", "OK");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);
    PageControl1->setCurrentWidget(TabSheet3);

    // Every change of a text counts, made by code as well.
    const struct
    {
        TRealEdit* edit;
        int page;
        int field;
    } changes[] = {
        {RealEdit1, pgResonance, 0},   {RealEdit2, pgResonance, 0},   {RealEdit3, pgResonance, 0},
        {RealEdit4, pgResonance, 0},   {RealEdit13, pgSignal, 0},     {RealEdit14, pgSignal, 1},
        {RealEdit15, pgSignal, 2},     {RealEdit16, pgSignal, 3},     {RealEdit17, pgSignal, 0},
        {RealEdit9, pgReturnLoss, 0},  {RealEdit10, pgReturnLoss, 1}, {RealEdit11, pgReturnLoss, 2},
        {RealEdit12, pgReturnLoss, 3}, {RealEdit19, pgNoise, 1},      {RealEdit20, pgNoise, 2},
        {RealEdit22, pgNoise, 4},      {RealEdit5, pgDelay, 1},       {RealEdit30, pgDelay, 1},
        {RealEdit31, pgDelay, 2},      {RealEdit32, pgDelay, 3},      {RealEdit33, pgDelay, 1},
    };
    // Connected after the default texts are in place, but before FormCreate, whose results are
    // therefore recorded. RealEdit17 shares field 0 with RealEdit13, so a new system impedance is
    // worked out as if the dBm had been edited.
    for (const auto& c : changes)
        connect(c.edit, &QLineEdit::textChanged, this, [this, c] { RecordEdit(c.page, c.field); });
    connect(RealEdit10, &TRealEdit::exited, this, [this] { RealEdit10Exit(); });
    const struct
    {
        QPushButton* button;
        TRealEdit* edit;
        int quantity;
    } locks[] = {
        {SpeedButton1, RealEdit1, rqFrequency},
        {SpeedButton2, RealEdit2, rqReactance},
        {SpeedButton3, RealEdit3, rqCapacitance},
        {SpeedButton4, RealEdit4, rqInductance},
    };
    for (const auto& l : locks) {
        connect(l.button, &QPushButton::clicked, this,
                [this, q = l.quantity](bool down) { SpeedButtonClick(q, down); });
        l.edit->setProperty("lockQuantity", l.quantity);
        l.edit->installEventFilter(this);
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    CloseOnEscape(*this);
    FormCreate();
}

void TResonance_reactance::addPage(QWidget*& sheet, const char* name, const char* caption,
                                   std::initializer_list<TRow> rows)
{
    QFormLayout* form = AddCalcPage(PageControl1, name, caption, QPixmap());
    // AddCalcPage returns the form, not the page; the page just added is the last one.
    sheet = PageControl1->widget(PageControl1->count() - 1);
    for (const TRow& row : rows) {
        auto* e = new TRealEdit(this);
        e->setObjectName(QString("RealEdit%1").arg(row.number));
        e->model().Units = row.units;
        e->model().DecimalPlaces = row.decimals;
        e->model().minvalue = -row.limit;
        e->model().maxvalue = row.limit;
        e->setText(row.text);
        *row.edit = e;
        // Indexed by the edit's number, so RealEdit10 is fields_[10]. Numbers without an edit stay
        // null, and 33 is the highest the 34 entries hold.
        fields_[static_cast<std::size_t>(row.number)] = std::make_unique<TEditField>(e);
    }
    // The lock buttons after all the edits, so that Tab runs down the edits first.
    for (const TRow& row : rows) {
        if (!row.lock) {
            form->addRow(row.label, *row.edit);
            continue;
        }
        auto* b = new QPushButton("Lock", this);
        b->setObjectName(QString("SpeedButton%1").arg(row.number));
        b->setCheckable(true);
        b->setAutoDefault(false);
        *row.lock = b;
        auto* line = new QHBoxLayout;
        line->addWidget(*row.edit);
        line->addWidget(b);
        form->addRow(row.label, line);
    }
}

QPushButton* TResonance_reactance::lockButton(int quantity) const
{
    switch (quantity) {
    case rqFrequency:
        return SpeedButton1;
    case rqReactance:
        return SpeedButton2;
    case rqCapacitance:
        return SpeedButton3;
    default:
        return SpeedButton4;
    }
}

void TResonance_reactance::RecordEdit(int page, int field)
{
    // page must be 0 to 8, as the index below is not checked. Each page keeps its own field, while
    // only one page at a time counts as the last edited.
    CalcPageEdited = page;
    CalcFieldEdited[static_cast<std::size_t>(page)] = field;
}

void TResonance_reactance::FormCreate()
{
    CalcFieldEdited[pgNoise] = 1;
    fields_[10]->SetText(fields_[10]->Text() + VswrSuffix);
    // One guard covers the four pages, so a fault in one skips those after it. Each later field
    // code is set just before its page because texts changed by code are recorded too. The Freq /
    // Wavelength page is left out; its defaults already agree: 0.01 m at 3e8 m/s takes 33.333 ps,
    // which is 1.2 degrees at 100 MHz.
    GuardedHandler([this] {
        calculatePage(pgResonance);
        CalcFieldEdited[pgSignal] = 0;
        calculatePage(pgSignal);
        CalcFieldEdited[pgReturnLoss] = 1;
        calculatePage(pgReturnLoss);
        CalcFieldEdited[pgNoise] = 1;
        calculatePage(pgNoise);
    });
    // The texts written above have marked pages as edited; clearing this makes OK do nothing until
    // an edit or a lock button is used.
    CalcPageEdited = 0;
}

void TResonance_reactance::calculatePage(int page)
{
    const auto f = [this](int n) -> TCalcField& { return *fields_[static_cast<std::size_t>(n)]; };
    // A copy, because writing the results can call RecordEdit, which changes the stored code
    // during the calculation.
    const int field = CalcFieldEdited[static_cast<std::size_t>(page)];
    switch (page) {
    case pgResonance:
        CalcResonance(LockMask(*buttons_), {f(1), f(2), f(3), f(4)});
        break;
    case pgSignal:
        CalcSignalLevel(field, {f(13), f(14), f(15), f(16), f(17)});
        break;
    case pgReturnLoss:
        CalcReturnLoss(field, {f(9), f(10), f(11), f(12)});
        break;
    case pgNoise:
        CalcThermalNoise(field, {f(20), f(19), f(18), f(22)});
        break;
    case pgDelay:
        CalcDelay(field, {f(5), f(30), f(31), f(32), f(33)});
        break;
    default:
        break;
    }
}

void TResonance_reactance::BitBtn1Click()
{
    GuardedHandler([this] { calculatePage(CalcPageEdited); });
}

void TResonance_reactance::RealEdit10Exit()
{
    AppendVswrSuffix(*fields_[10]);
}

void TResonance_reactance::SpeedButtonClick(int quantity, bool down)
{
    if (down)
        LockQuantity(CalcLockList, quantity, *buttons_);
    else
        UnlockQuantity(CalcLockList, quantity);
    // A lock changes what the page computes from, so it counts as an edit and OK recalculates the
    // resonance page.
    CalcPageEdited = pgResonance;
}

void TResonance_reactance::LockKey(int quantity)
{
    // Checking the button by code does not emit clicked, so the list is brought up to date here.
    lockButton(quantity)->setChecked(true);
    LockQuantity(CalcLockList, quantity, *buttons_);
}

void TResonance_reactance::ShowPage(QWidget* page)
{
    PageControl1->setCurrentWidget(page);
    ShowInFront(*this);
}

void TResonance_reactance::FormShow()
{
    if (!mainWindow_)
        return;
    const QRect main = mainWindow_->frameGeometry();
    // size() leaves out the frame, whereas frameGeometry above includes it, so the margins are
    // added before centring. A main window at 100, 800 wide, and an own width of 1000 give a left
    // edge of 100 + (800 - 1000) / 2 = 0.
    const QSize own = size().grownBy(FrameMargins(*this, mainWindow_));
    // Centred on the main window, but never partly off the screen: the window is
    // wider than the main window's first size.
    MoveOnScreen(*this,
                 QPoint(main.left() + (main.width() - own.width()) / 2,
                        main.top() + (main.height() - own.height()) / 2),
                 mainWindow_);
}

void TResonance_reactance::showEvent(QShowEvent* event)
{
    FormShow();
    QWidget::showEvent(event);
}

bool TResonance_reactance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QVariant quantity = watched->property("lockQuantity");
        // Tab only moves the focus on.
        if (quantity.isValid() && key != Qt::Key_Tab && key != Qt::Key_Backtab)
            LockKey(quantity.toInt());
    }
    // The base class returns false, so the key that set the lock still reaches the edit.
    return QWidget::eventFilter(watched, event);
}

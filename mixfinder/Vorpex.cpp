/*
 * Runs the main window: it builds the numbered edits and check boxes, fills them from the
 * configuration file on first show and writes them back on close. The Search button gathers the
 * controls into one TMixSearchEntries, runs the search on the same thread and then shows the
 * output box. While it runs, the search reports through TWindowSearchOutput, whose progress call
 * also dispatches user events, so other handlers of this form can run in the middle of a search.
 * The searching and closing flags and the global SearchAborted keep those nested calls in order.
 */
#include "mixfinder/Vorpex.h"

#include "mixfinder/AnsiText.h"
#include "mixfinder/FinderConfig.h"
#include "mixfinder/FinderDialogs.h"
#include "mixfinder/FinderEdits.h"
#include "mixfinder/Help.h"
#include "mixfinder/MixSearch.h"
#include "mixfinder/Opbox.h"
#include "mixfinder/Progress.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTime>

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

namespace {

const int FormWidth = 480;
const int FormHeight = 330;
const int FrequencyEdits[] = {1, 3, 5, 7, 9, 14, 15};
// In row order, variable first: Search relies on row i having its order in Edit[10 + i].
const int OrderEdits[] = {10, 11, 12, 13};

// The edits each check box enables, by row.
const std::vector<int> RowEdits[5] = {{}, {1, 2, 3, 10}, {4, 5, 11}, {6, 7, 12}, {8, 9, 13}};

// The search writes into the output box and the progress box and serves the event loop.
class TWindowSearchOutput : public TMixSearchOutput
{
public:
    // Holds plain pointers to widgets owned elsewhere; labelEdits must be in row order, as
    // LabelText indexes it with the row number.
    TWindowSearchOutput(Toutputbox* out, Tprogressbox* progress, std::array<QLineEdit*, 4> labelEdits)
        : out(out), progress(progress), labelEdits(labelEdits)
    {
    }
    void ClearLines() override { out->ClearLines(); }
    bool AddLine(const std::string& line) override { return out->AddLine(QString::fromStdString(line)); }
    void DeleteFirstLine() override { out->DeleteFirstLine(); }
    void ShowProgress(std::int64_t done, std::int64_t total) override
    {
        progress->Label2->setText(QString::number(done) + " of " + QString::number(total));
        // Clicks on Stop, closing of the main window and typing in the edits are handled inside
        // this call, so it is here that SearchAborted can change during a search.
        QCoreApplication::processEvents();
    }
    void ShowMessage(const std::string& text) override
    {
        ShowFinderMessage(progress, QString::fromStdString(text));
    }
    std::string LabelText(int row, const std::string&) override
    {
        return labelEdits[row]->text().toStdString();
    }

private:
    Toutputbox* out;
    Tprogressbox* progress;
    std::array<QLineEdit*, 4> labelEdits;
};

// The width of a line edit that shows text whole, with the edit's frame and margins.
int OrderEditWidth(QWidget* form, const QString& text)
{
    // A temporary child of the form, so that it takes the form's font and style; it leaves the
    // form again when the function returns.
    QLineEdit probe(form);
    QStyleOptionFrame opt;
    opt.initFrom(&probe);
    // initFrom does not fill in the frame width, which the style needs from the option to add the
    // frame around the contents.
    opt.lineWidth = probe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &probe);
    const QFontMetrics fm = probe.fontMetrics();
    // Two pixels clear either side of the text, as the edit keeps them.
    const QSize contents(fm.horizontalAdvance(text) + 4, fm.height());
    return probe.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, &probe).width();
}

} // namespace

// The three other windows are only pointed to, not deleted here. BuildControls has to run before
// the focus call, which uses OKBtn.
TMainForm::TMainForm(Toutputbox* outputbox, Tprogressbox* progressbox, THelpbox* helpbox, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      outputbox(outputbox), progressbox(progressbox), Helpbox(helpbox)
{
    setObjectName("MainForm");
    setWindowTitle("Vorpex Search");
    BuildControls();
    // The window keeps one size whatever the user drags.
    setFixedSize(FormWidth, FormHeight);
    CentreOnScreen(this);
    OKBtn->setFocus();
}

TMainForm::~TMainForm()
{
    // The edits outlive this part of the form while the base class deletes them, and the one
    // with the focus would run its exit handler on a form that is gone.
    for (QLineEdit* e : Edit)
        if (e)
            e->disconnect(this);
}

// The header shows the time as the desktop's long time format does (hours,
// minutes, seconds); Qt's long format also adds the time zone, which it lacks.
static QString LongTimeFormatWithoutZone(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // The letter t is Qt's zone field: "HH:mm:ss t" loses it and, once trimmed, becomes
    // "HH:mm:ss".
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

// Creates the controls with their default entries, which remain in force when no configuration can
// be read. Signals are connected only after every control exists, because the handlers reach the
// controls through Edit and CheckBox.
void TMainForm::BuildControls()
{
    auto makeEdit = [this](QWidget* parent, int n, const char* text, const char* hint, int x, int y, int w) {
        auto* edit = new QLineEdit(text, parent);
        edit->setObjectName(QString("Edit%1").arg(n));
        edit->setToolTip(hint);
        // As much as one configuration record holds.
        edit->setMaxLength(ConfigRecordSize - 1);
        edit->setGeometry(x, y, w, 24);
        Edit[n] = edit;
    };
    auto makeBox = [this](QWidget* parent, int n, bool checked, int y) {
        auto* box = new QCheckBox(parent);
        box->setObjectName(QString("CheckBox%1").arg(n));
        box->setToolTip("enable this frequency in search");
        box->setChecked(checked);
        // Two pixels down centres the 20 pixel box in the 24 pixel row of the edits.
        box->setGeometry(10, y + 2, 20, 20);
        CheckBox[n] = box;
    };
    auto makeText = [](QWidget* parent, const char* text, int x, int y, int w) {
        auto* label = new QLabel(text, parent);
        label->setGeometry(x, y, w, 24);
    };
    const char* orderHint = "maximum harmonic order to be used in search";
    // The order edits show the largest order the finder keeps, "9999th", whole; the
    // "order" texts stand just before them.
    const int orderWidth = OrderEditWidth(this, "9999th");
    // Laid out from the right: 380 is the width of the group box and 6 the margin kept at its
    // edge.
    const int orderX = 380 - 6 - orderWidth;
    const int orderTextWidth = fontMetrics().horizontalAdvance("order") + 4;
    const int orderTextX = orderX - 2 - orderTextWidth;
    // The room the wider order edit takes comes from the label edits; the frequency
    // edits move left with it.
    const int shift = std::max(0, 292 + 4 - orderTextX);
    // Unshifted, the upper limit edit ends at 212 + 80 = 292 and needs 4 pixels before "order".
    // With an order edit 60 wide and a text 34 wide, orderX is 314 and orderTextX 278, so shift is
    // 18: the label narrows to 52, the upper edit starts at 194 and ends at 274, again 4 short of
    // the text.
    const int labelWidth = 70 - shift;
    const int lowerX = 108 - shift;
    const int toX = 194 - shift;
    const int upperX = 212 - shift;

    auto* variable = new QGroupBox("Variable Frequency", this);
    variable->setGeometry(8, 6, 380, 64);
    makeBox(variable, 1, true, 28);
    makeEdit(variable, 2, "Variable", "user label ", 32, 28, labelWidth);
    makeEdit(variable, 1, "890MHz", "lower limit of variable frequency ", lowerX, 28, 80);
    makeText(variable, "to", toX, 28, 16);
    makeEdit(variable, 3, "915MHz", "upper limit of variable frequency", upperX, 28, 80);
    makeText(variable, "order", orderTextX, 28, orderTextWidth);
    makeEdit(variable, 10, "5th", orderHint, orderX, 28, orderWidth);

    auto* fixed = new QGroupBox("Fixed Frequencies", this);
    fixed->setGeometry(8, 76, 380, 130);
    const char* labels[] = {"Fixed1", "Fixed2", "Fixed3"};
    const char* freqs[] = {"60MHz", "13MHz", "32kHz"};
    const char* hints[] = {"fixed frequency 1", "fixed frequency 2", "fixed frequency 3"};
    // Row i owns CheckBox 2 + i, label edit 4 + 2i, frequency edit 5 + 2i and order edit 11 + i;
    // the second row has CheckBox3, Edit6, Edit7 and Edit12. RowEdits must match this numbering.
    // The first row alone starts checked.
    for (int i = 0; i < 3; ++i) {
        const int y = 28 + 32 * i;
        makeBox(fixed, 2 + i, i == 0, y);
        makeEdit(fixed, 4 + 2 * i, labels[i], "user label", 32, y, labelWidth);
        makeEdit(fixed, 5 + 2 * i, freqs[i], hints[i], lowerX, y, 80);
        makeText(fixed, "to", toX, y, 16);
        makeText(fixed, "order", orderTextX, y, orderTextWidth);
        makeEdit(fixed, 11 + i, "5th", orderHint, orderX, y, orderWidth);
    }

    auto* band = new QGroupBox("Search for vorpex between", this);
    band->setGeometry(8, 212, 380, 64);
    makeEdit(band, 14, "935MHz", "lower limit of search range for products", 32, 28, 100);
    makeText(band, "and", 144, 28, 30);
    makeEdit(band, 15, "960MHz", "upper limit of search range for products", 180, 28, 100);

    OKBtn = new QPushButton("&Search", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(396, 14, 76, 30);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("E&xit", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(396, 52, 76, 30);
    BitBtn1 = new QPushButton("&Help", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(396, 90, 76, 30);

    // Passing this as the context object is what lets the destructor drop these connections with
    // disconnect(this). The number is captured by value, since the loop variable is gone when the
    // signal arrives.
    for (int n : FrequencyEdits)
        connect(Edit[n], &QLineEdit::editingFinished, this, [this, n] { FrequencyEditExit(n); });
    for (int n : OrderEdits)
        connect(Edit[n], &QLineEdit::editingFinished, this, [this, n] { OrderEditExit(n); });
    for (int n = 1; n <= 4; ++n)
        connect(CheckBox[n], &QCheckBox::toggled, this, [this, n] { CheckBoxClick(n); });
    connect(OKBtn, &QPushButton::clicked, this, &TMainForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TMainForm::CancelBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
    // The boxes got their initial state before toggled was connected, so the edits are enabled or
    // disabled to match here.
    for (int n = 1; n <= 4; ++n)
        CheckBoxClick(n);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Read once: a window restored from minimised must keep the user's edits.
    if (!shownOnce) {
        // Until this is set, changeEvent ignores activation, so the first FormActivate works on
        // the entries FormShow has loaded.
        shownOnce = true;
        FormShow();
        FormActivate();
    }
}

void TMainForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only gaining it
    // counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shownOnce)
        FormActivate();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A close during a search arrives from within the search's own event processing. The search
    // cannot be ended on the spot, so it is told to stop, and closing keeps Search from bringing
    // the output box back afterwards.
    if (searching) {
        SearchAborted = 1;
        closing = true;
    }
    FormClose();
    outputbox->close();
    progressbox->hide();
    Helpbox->close();
    event->accept();
}

void TMainForm::FormShow()
{
    // Without a readable configuration the defaults from BuildControls stay.
    const std::optional<TFinderConfig> config = ReadFinderConfig(MixFinderConfigFile);
    if (!config)
        return;
    // Records 0 to 14 hold Edit1 to Edit15 and records 15 to 18 hold CheckBox1 to CheckBox4;
    // FormClose writes the same order, so both must change together.
    for (int n = 1; n <= 15; ++n)
        Edit[n]->setText(AnsiToQString((*config)[n - 1]));
    for (int n = 1; n <= 4; ++n) {
        CheckBox[n]->setChecked((*config)[14 + n] == "checked");
        // setChecked emits toggled only when the state changes, so the row is also updated
        // directly.
        CheckBoxClick(n);
    }
}

// The values read are dropped here, as Search reads every edit again when it starts.
void TMainForm::FormActivate()
{
    for (int n : FrequencyEdits)
        ReadFrequencyEdit(Edit[n], "Hz");
    for (int n : OrderEdits)
        ReadOrderEdit(Edit[n]);
    for (int n = 1; n <= 4; ++n)
        CheckBoxClick(n);
}

void TMainForm::FrequencyEditExit(int edit)
{
    ReadFrequencyEdit(Edit[edit], "Hz");
}

void TMainForm::OrderEditExit(int edit)
{
    ReadOrderEdit(Edit[edit]);
}

void TMainForm::CheckBoxClick(int box)
{
    // A disabled edit keeps its text, so it is still saved on close, and ticking the box again
    // brings the old entry back.
    const bool on = CheckBox[box]->isChecked();
    for (int n : RowEdits[box])
        Edit[n]->setEnabled(on);
}

void TMainForm::CancelBtnClick()
{
    // Goes through closeEvent, so leaving by this button saves the entries just as closing the
    // frame does.
    close();
}

void TMainForm::BitBtn1Click()
{
    Helpbox->show();
    Helpbox->raise();
}

// The size hints ask a window manager to keep the size; without one, or against
// a resize by code, the form puts itself back.
void TMainForm::FormResize()
{
    // The comparison also ends the recursion, as resize leads to another resizeEvent.
    if (size() != QSize(FormWidth, FormHeight))
        resize(FormWidth, FormHeight);
}

void TMainForm::FormClose()
{
    TFinderConfig records;
    for (int n = 1; n <= 15; ++n)
        records[n - 1] = QStringToAnsi(Edit[n]->text());
    for (int n = 1; n <= 4; ++n)
        records[14 + n] = CheckBox[n]->isChecked() ? "checked" : "off";
    // A failed write is only reported; closeEvent then carries on and the window closes.
    if (!WriteFinderConfig(MixFinderConfigFile, records))
        ShowFinderMessage(this, "could not save config file, disk write protected");
}

void TMainForm::OKBtnClick()
{
    // The search serves the event loop, so a second call could arrive while the first is still
    // running; it is ignored.
    if (searching)
        return;
    searching = true;
    // Disabling the focused button would pass the focus on to Exit, so the next Space would quit.
    const bool hadFocus = focusWidget() == OKBtn;
    OKBtn->setEnabled(false);
    try {
        Search();
    } catch (const std::exception& ex) {
        ShowFinderMessage(this, ex.what());
    }
    searching = false;
    OKBtn->setEnabled(true);
    // Focus can go back only after the button is enabled, since a disabled widget cannot take it.
    if (hadFocus)
        OKBtn->setFocus();
}

void TMainForm::Search()
{
    // A Stop of an earlier search must not end this one.
    SearchAborted = 0;
    TMixSearchEntries e;
    e.Fvlo = ReadFrequencyEdit(Edit[1], "Hz");
    e.Fvhi = ReadFrequencyEdit(Edit[3], "Hz");
    e.F1 = ReadFrequencyEdit(Edit[5], "Hz");
    e.F2 = ReadFrequencyEdit(Edit[7], "Hz");
    e.F3 = ReadFrequencyEdit(Edit[9], "Hz");
    e.Blo = ReadFrequencyEdit(Edit[14], "Hz");
    e.Bhi = ReadFrequencyEdit(Edit[15], "Hz");
    // Pairs each row with its order field, so one loop can read the order and force it to 0 for an
    // unchecked row, whatever its edit still says.
    std::int16_t* orders[] = {&e.Nv, &e.N1, &e.N2, &e.N3};
    for (int i = 0; i < 4; ++i) {
        *orders[i] = ReadOrderEdit(Edit[10 + i]);
        e.enabled[i] = CheckBox[1 + i]->isChecked();
        if (!e.enabled[i])
            *orders[i] = 0;
    }
    const int labelEdits[] = {2, 4, 6, 8};
    for (int i = 0; i < 4; ++i)
        e.labels[i] = Edit[labelEdits[i]]->text().toStdString();

    // Removes the last count of an earlier search before the box appears.
    progressbox->Label2->clear();
    if (!progressbox->isVisible())
        CentreOnScreen(progressbox);
    progressbox->show();
    progressbox->raise();

    // The texts are fetched after ReadFrequencyEdit has gone over the edits, so they are the
    // normalised ones that belong to the values above.
    e.varLoText = Edit[1]->text().toStdString();
    e.varHiText = Edit[3]->text().toStdString();
    e.bandLoText = Edit[14]->text().toStdString();
    e.bandHiText = Edit[15]->text().toStdString();
    // Run expects ordered limits. A band entered as 960MHz to 935MHz becomes 935MHz to 960MHz in
    // values and texts, and the lines below put the new order back into the edits.
    SwapReversedLimits(e);
    Edit[1]->setText(QString::fromStdString(e.varLoText));
    Edit[3]->setText(QString::fromStdString(e.varHiText));
    Edit[14]->setText(QString::fromStdString(e.bandLoText));
    Edit[15]->setText(QString::fromStdString(e.bandHiText));
    for (int i = 0; i < 3; ++i)
        e.fixedText[i] = Edit[5 + 2 * i]->text().toStdString();
    const QLocale locale = QLocale::system();
    e.timeText = locale.toString(QTime::currentTime(), LongTimeFormatWithoutZone(locale)).toStdString();
    e.dateText = locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();

    // The edits are listed in row order, variable first, for LabelText.
    TWindowSearchOutput output(outputbox, progressbox, {Edit[2], Edit[4], Edit[6], Edit[8]});
    // The search keeps references to e and output, so both have to live until Run has returned.
    TMixSearch search(e, output);
    search.Run();

    progressbox->hide();
    // The main window was closed during the search and has already closed the output box.
    if (closing)
        return;
    // Clears a minimised or maximised state, so that the box really appears when shown.
    outputbox->setWindowState(Qt::WindowNoState);
    outputbox->show();
    outputbox->raise();
    outputbox->activateWindow();
}

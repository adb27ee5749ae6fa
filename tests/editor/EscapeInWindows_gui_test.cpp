// Esc in the program's non-modal windows: the preference windows, the
// designers and calculators, the Netlist and Auto Match close as their Cancel
// (or Close) button, or where they have none as their title bar, would.
#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Coupler.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Induct.h"
#include "design/widgets/Match.h"
#include "design/widgets/ResonanceReactance.h"
#include "design/widgets/Splitter.h"
#include "design/widgets/Transln.h"
#include "platform/MessageBox.h"
#include "platform/widgets/ShowInFront.h"
#include "preferences_helpers.h"
#include "simulation/widgets/Instamatchdlg.h"
#include "simulation/widgets/Net.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CloseOnEscapeTest : public ::testing::Test, public PreferencesFixture
{
protected:
    void SetUp() override { StartAll(); }

    // Shows the window, puts the focus in its first edit (if any) and presses Esc there.
    void pressEscapeIn(QWidget& w)
    {
        ShowInFront(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        if (auto* edit = w.findChild<QLineEdit*>())
            edit->setFocus();
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target && target->window() == &w ? target : &w, Qt::Key_Escape);
    }
};

struct EscapeCase
{
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* cancel; // the button Esc presses; none: the window closes
};

template <class W> std::function<std::unique_ptr<QWidget>()> make()
{
    return [] { return std::make_unique<W>(); };
}

const EscapeCase kCases[] = {
    {"Match", make<TMatchdlg>(), "CancelBtn"},
    {"Atten", make<Tpad>(), "BitBtn1"},
    {"Filter", make<TFilt>(), "CancelBtn"},
    {"Capacitor", make<TCapac>(), "CancelBtn"},
    {"Inductor", make<Tinduc>(), "CancelBtn"},
    {"Transmission line", make<TTxline>(), "CancelBtn"},
    {"Coupler", make<Tcplr>(), "CancelBtn"},
    {"Splitter", make<Tsplit>(), "CancelBtn"},
    {"RF calculator", make<TResonance_reactance>(), nullptr},
    {"Auto Match", make<TInstamatch>(), "BitBtn2"},
};

} // namespace

TEST_F(CloseOnEscapeTest, DesignersCalculatorsAndAutoMatchCloseAsTheirCancel)
{
    for (const EscapeCase& c : kCases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> w = c.make();
        auto* cancel = c.cancel ? w->findChild<QAbstractButton*>(c.cancel) : nullptr;
        ASSERT_TRUE(!c.cancel || cancel);
        std::unique_ptr<QSignalSpy> clicks;
        if (cancel)
            clicks = std::make_unique<QSignalSpy>(cancel, &QAbstractButton::clicked);
        ScriptedMessageBoxes boxes;
        pressEscapeIn(*w);
        EXPECT_FALSE(w->isVisible());
        if (clicks) {
            EXPECT_EQ(clicks->count(), 1);
        }
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

TEST_F(CloseOnEscapeTest, TheNetlistClosesAsItsOkButtonWould)
{
    TNet net;
    net.ShowLines({"P1=1"});
    pressEscapeIn(net);
    EXPECT_FALSE(net.isVisible());
}

TEST_F(CloseOnEscapeTest, BothPreferenceWindowsClose)
{
    TriggerAction(*window, "SchematicEditor1");
    ASSERT_TRUE(schematicPrefs->isVisible());
    pressEscapeIn(*schematicPrefs);
    EXPECT_FALSE(schematicPrefs->isVisible());

    // The graph preferences close as by the title bar: the typed default is stored.
    TriggerAction(*window, "GraphOutput1");
    ASSERT_TRUE(graphPrefs->isVisible());
    ShowInFront(*graphPrefs);
    ASSERT_TRUE(QTest::qWaitForWindowActive(graphPrefs.get()));
    graphPrefs->Edit3->setFocus();
    graphPrefs->Edit3->selectAll();
    QTest::keyClicks(graphPrefs->Edit3, "2.5k");
    QTest::keyClick(graphPrefs->Edit3, Qt::Key_Escape);
    EXPECT_FALSE(graphPrefs->isVisible());
    EXPECT_EQ(Environment.lowfreq, 2500);
}

/*
 * Tests the replaceable hooks behind message boxes, file choosers and the colour chooser, together
 * with the guard that turns exceptions into error boxes, the checked arithmetic and the seeded
 * random source. The scripted classes take a list of answers, hand them out in call order and
 * record what was asked. A script acts for as long as its object lives, so the blocks in these
 * tests decide which one answers. Boxes without an answer and answers without a box go to the hook
 * failure reporter, which CollectFailures turns into a list.
 */
#include "platform/ColorDialog.h"
#include "platform/FileDialogs.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Collects hook failures instead of failing, to test the reporting itself.
class CollectFailures
{
public:
    CollectFailures()
    {
        // The lambda holds this, so the destructor has to take the reporter out before the list is
        // gone.
        SetHookFailureReporter([this](const std::string& what) { failures.push_back(what); });
    }
    ~CollectFailures() { SetHookFailureReporter({}); }
    std::vector<std::string> failures;
};

TEST(ScriptedMessageBoxes, AnswersInOrderAndRecordsTexts)
{
    ScriptedMessageBoxes boxes{MsgResult::Yes, MsgResult::Cancel};
    EXPECT_EQ(ShowMessageBox("Save Changes to: a.cct", MsgSymbol::Question, MsgButtons::YesNoCancel),
              MsgResult::Yes);
    EXPECT_EQ(ShowMessageBox("again?", MsgSymbol::Warning, MsgButtons::YesNoCancel), MsgResult::Cancel);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Save Changes to: a.cct", "again?"}));
    EXPECT_EQ(boxes.Shown()[1].symbol, MsgSymbol::Warning);
    EXPECT_EQ(boxes.Unanswered(), 0);
}

TEST(ScriptedMessageBoxes, UnansweredBoxFailsAndCountsAsClosed)
{
    // Stands outside the blocks because a script may report as late as its own destructor, and the
    // list must still be there.
    CollectFailures collect;
    {
        ScriptedMessageBoxes boxes;
        // With no answer left a box counts as closed: Cancel where that button exists, No for a
        // plain Yes/No box.
        EXPECT_EQ(ShowMessageBox("q", MsgSymbol::None, MsgButtons::YesNoCancel), MsgResult::Cancel);
        EXPECT_EQ(ShowMessageBox("q", MsgSymbol::None, MsgButtons::YesNo), MsgResult::No);
        ShowMessage("plain");
        EXPECT_EQ(boxes.Unanswered(), 3);
    }
    ASSERT_EQ(collect.failures.size(), 3u);
    EXPECT_EQ(collect.failures[2], "unanswered message box: plain");
    {
        // Nothing asks for this Ok, so the end of the block adds the fourth failure.
        ScriptedMessageBoxes unused{MsgResult::Ok};
    }
    EXPECT_EQ(collect.failures.size(), 4u); // an expected box that never came
}

TEST(ScriptedMessageBoxes, NestedHooksRestoreThePrevious)
{
    ScriptedMessageBoxes outer{MsgResult::No};
    {
        // The inner script takes the boxes while it lives. Its end brings back the outer one,
        // whose No is still unused and whose record holds only "out".
        ScriptedMessageBoxes inner{MsgResult::Yes};
        EXPECT_EQ(ShowMessageBox("in", MsgSymbol::None, MsgButtons::YesNo), MsgResult::Yes);
    }
    EXPECT_EQ(ShowMessageBox("out", MsgSymbol::None, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"out"});
}

TEST(ScriptedFileDialogs, AnswersAndCancels)
{
    // std::nullopt plays the user cancelling. Open and save requests draw from the same list of
    // answers.
    ScriptedFileDialogs dialogs{std::string("/tmp/a.cct"), std::nullopt};
    FileDialogRequest req;
    req.title = "Open schematic";
    req.filter = "Schematic files (*.cct)";
    EXPECT_EQ(ChooseOpenFile(req), std::optional<std::string>("/tmp/a.cct"));
    req.title = "Save schematic";
    EXPECT_EQ(ChooseSaveFile(req), std::nullopt);
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[0].kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs.Requests()[1].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs.Requests()[1].request.title, "Save schematic");
}

TEST(ScriptedColorDialogs, AnswersAndRecordsTheInitialColour)
{
    ScriptedColorDialogs colors{0x00FF00, std::nullopt};
    EXPECT_EQ(ChooseColor(0x0000FF), std::optional<std::int32_t>(0x00FF00));
    EXPECT_EQ(ChooseColor(0x123456), std::nullopt);
    // The starting colour is recorded for a cancelled chooser too.
    EXPECT_EQ(colors.Initials(), (std::vector<std::int32_t>{0x0000FF, 0x123456}));
}

TEST(GuardedHandler, FaultsBecomeTheStandardErrorBox)
{
    // A nonzero number over zero is a division by zero, while 0/0 has no value at all and is an
    // invalid operation. CheckedLn(0) counts as the former. CheckedExp(1000) would be about
    // 10^434, far above the largest double of about 1.8 * 10^308.
    struct
    {
        std::function<void()> body;
        std::string text;
    } cases[] = {
        {[] { CheckedDiv(1, 0); }, "Floating point division by zero"},
        {[] { CheckedDiv(0, 0); }, "Invalid floating point operation"},
        {[] { CheckedSqrt(-1); }, "Invalid floating point operation"},
        {[] { CheckedLn(0); }, "Floating point division by zero"},
        {[] { CheckedExp(1000); }, "Floating point overflow"},
        {[] { CheckFinite(std::nan("")); }, "Invalid floating point operation"},
        // A refused entry is a fault that says which.
        {[] { throw RefusedInput("Stripline: the gnd plane separation S must be greater than 0"); },
         "Stripline: the gnd plane separation S must be greater than 0"},
        {[] { throw IoError("Cannot write file", "/x/y.cct"); }, "Cannot write file \"/x/y.cct\""},
        // The system's reason follows our text on a line of its own.
        {[] { throw IoError("Cannot write file", "/x/y.cct", "No space left on device"); },
         "Cannot write file \"/x/y.cct\"\nNo space left on device"},
    };
    for (const auto& c : cases) {
        // One answer for each case: a missing box leaves the Ok over, and a second box finds no
        // answer.
        ScriptedMessageBoxes boxes{MsgResult::Ok};
        EXPECT_FALSE(GuardedHandler(c.body));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, c.text);
        EXPECT_EQ(boxes.Shown()[0].symbol, MsgSymbol::Error);
        EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::Ok);
    }
    // An empty script, so a box raised by either of the good calls would be reported.
    ScriptedMessageBoxes none;
    int ran = 0;
    EXPECT_TRUE(GuardedHandler([&] { ++ran; }));
    auto slot = Guarded([&](int n) { ran += n; });
    slot(5);
    // 1 from the first body and 5 handed through the guarded slot.
    EXPECT_EQ(ran, 6);
}

TEST(CheckedHelpers, PassGoodValuesThrough)
{
    EXPECT_EQ(CheckedDiv(1, 4), 0.25);
    EXPECT_EQ(CheckedSqrt(9), 3);
    EXPECT_EQ(CheckedLog10(1000), 3);
    EXPECT_EQ(CheckedExp(0), 1);
    EXPECT_EQ(CheckFinite(-2.5), -2.5);
}

TEST(Random, SeededSequenceRepeatsAndStaysBelowOne)
{
    SeedRandom(42);
    std::vector<double> a;
    a.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        a.push_back(RandomUniform());
    SeedRandom(42);
    for (int i = 0; i < 1000; ++i) {
        const double r = RandomUniform();
        // Exact equality is right here, since the same seed repeats the same steps.
        ASSERT_EQ(r, a[static_cast<std::size_t>(i)]);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    double mean = 0;
    for (double r : a)
        mean += r / static_cast<double>(a.size());
    // The mean of 1000 uniform draws scatters by about 0.289 / sqrt(1000) = 0.009, so 0.05 leaves
    // more than five deviations.
    EXPECT_NEAR(mean, 0.5, 0.05);
}

} // namespace

namespace {

TEST(MessageBoxHook, BoxWithoutAnyHandlerIsReported)
{
    CollectFailures collect;
    // Both handlers are kept and put back before the final check, so that later tests find them in
    // place.
    MessageBoxHandler saved = SetMessageBoxHandler({});
    FileDialogHandler savedFiles = SetFileDialogHandler({});
    EXPECT_EQ(ShowMessageBox("stray", MsgSymbol::None, MsgButtons::YesNoCancel), MsgResult::Cancel);
    EXPECT_EQ(ChooseOpenFile({"Open", "", "", "", ""}), std::nullopt);
    SetMessageBoxHandler(std::move(saved));
    SetFileDialogHandler(std::move(savedFiles));
    EXPECT_EQ(collect.failures, (std::vector<std::string>{"message box with no handler: stray",
                                                          "file dialog with no handler: Open"}));
}

} // namespace

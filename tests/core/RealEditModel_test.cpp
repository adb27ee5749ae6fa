/*
 * Checks the edit models behind number fields: typed text becomes a stored value, and the value is
 * shown again with prefix, unit and, if enabled, a tolerance group. The tests set text or values,
 * let validate or a getter take them over, and compare the stored numbers with the text shown.
 * Much of it guards precision, because the text is rounded while the stored value must not be.
 */
#include "core/RealEditModel.h"
#include "core/Tolerance.h"

#include <gtest/gtest.h>

namespace {

// The limits are wide enough that clamping shows only where a test narrows them.
TRealEditModel Ohms()
{
    TRealEditModel m;
    m.Units = "R";
    m.DecimalPlaces = 2;
    m.maxvalue = 1e20;
    m.minvalue = -1e20;
    return m;
}

// The tolerances start at +5 and -5, so a test can tell kept values from typed ones.
TToleranceEditModel TolOhms(bool enabled, bool percent)
{
    TToleranceEditModel m;
    m.Units = "R";
    m.DecimalPlaces = 2;
    m.maxvalue = 1e20;
    m.minvalue = -1e20;
    m.maxtol = 5;
    m.mintol = -5;
    m.toleranceenabled = enabled;
    m.tolerancepercent = percent;
    return m;
}

} // namespace

TEST(RealEditModel, TypedTextIsParsedFormattedAndMantissaSelected)
{
    struct Case
    {
        const char* typed;
        double value;
        const char* shown;
        int selLength;
    };
    // The selection covers the number without prefix and unit: 3 characters of "4.7kR", but 7 of
    // "1.5E+16R", since the exponent belongs to the number. Text without a number counts as 0.
    const Case cases[] = {
        {"4k7", 4700, "4.7kR", 3},         {"abc", 0, "0R", 1},     {"-33u", -33e-6, "-33uR", 3},
        {"1.5e16", 1.5e16, "1.5E+16R", 7}, {"100", 100, "100R", 3},
    };
    for (const Case& c : cases) {
        TRealEditModel m = Ohms();
        m.SetText(c.typed);
        m.validate();
        EXPECT_DOUBLE_EQ(m.StoredValue(), c.value) << c.typed;
        EXPECT_EQ(m.Text(), c.shown) << c.typed;
        EXPECT_EQ(m.SelStart(), 0) << c.typed;
        EXPECT_EQ(m.SelLength(), c.selLength) << c.typed;
    }
}

TEST(RealEditModel, ValuesOutsideTheLimitsAreClamped)
{
    TRealEditModel m = Ohms();
    m.maxvalue = 1000;
    m.minvalue = 1e-20;
    m.SetText("2k");
    // No validate call comes before this: reading the value is enough to take the text over, clamp
    // 2000 to 1000 and rewrite the text.
    EXPECT_DOUBLE_EQ(m.GetValue(), 1000);
    EXPECT_EQ(m.Text(), "1kR");
    m.SetText("-5");
    EXPECT_DOUBLE_EQ(m.GetValue(), 1e-20);
    m.SetValue(5000);
    EXPECT_DOUBLE_EQ(m.StoredValue(), 1000);
}

TEST(RealEditModel, UntouchedTextKeepsTheFullPrecisionValue)
{
    TRealEditModel m = Ohms();
    m.SetValue(4712);
    // Two decimals hide the last digits of 4712. Parsing this text back would give 4710, so
    // reading, even twice, must return the stored number.
    EXPECT_EQ(m.Text(), "4.71kR");
    EXPECT_DOUBLE_EQ(m.GetValue(), 4712);
    EXPECT_DOUBLE_EQ(m.GetValue(), 4712);
    // Retyping the same number, or only the unit, is no new value.
    m.SetText("4.71k");
    EXPECT_DOUBLE_EQ(m.GetValue(), 4712);
    m.SetText("4.72kR");
    EXPECT_DOUBLE_EQ(m.GetValue(), 4720);
}

TEST(ToleranceEditModel, TypedGroupIsReadOnlyWhileEnabled)
{
    TToleranceEditModel on = TolOhms(true, true);
    on.SetText("220 (+10,-20%)");
    on.validate();
    EXPECT_DOUBLE_EQ(on.StoredValue(), 220);
    EXPECT_DOUBLE_EQ(on.maxtol, 10);
    EXPECT_DOUBLE_EQ(on.mintol, -20);
    EXPECT_EQ(on.Text(), "220R (+10,-20%)");
    EXPECT_EQ(on.SelLength(), 3);

    // While disabled, the number before the group is still taken, but the group is ignored and
    // dropped from the text.
    TToleranceEditModel off = TolOhms(false, true);
    off.SetText("220 (+10,-20%)");
    off.validate();
    EXPECT_DOUBLE_EQ(off.StoredValue(), 220);
    EXPECT_DOUBLE_EQ(off.maxtol, 5);
    EXPECT_DOUBLE_EQ(off.mintol, -5);
    EXPECT_EQ(off.Text(), "220R");

    // A bracket group out of order is no group.
    TToleranceEditModel odd = TolOhms(true, true);
    odd.SetText("220 )+10,-20%(");
    odd.validate();
    EXPECT_DOUBLE_EQ(odd.maxtol, 5);
    EXPECT_EQ(odd.Text(), "220R (+5,-5%)");
}

TEST(ToleranceEditModel, PercentAndAbsoluteConvertBothWays)
{
    TToleranceEditModel m = TolOhms(true, true);
    m.SetValue(100);
    EXPECT_EQ(m.Text(), "100R (+5,-5%)");
    // 5 percent of 100 is 5, so the figures stay the same and only the unit changes.
    ASSERT_TRUE(m.SetTolerancePercent(false));
    EXPECT_EQ(m.Text(), "100R (+5,-5R)");
    m.SetValue(200);
    EXPECT_EQ(m.Text(), "200R (+5,-5R)");
    ASSERT_TRUE(m.SetTolerancePercent(true));
    // The absolute 5 did not follow the value from 100 to 200, so going back gives 5 / 200 = 2.5
    // percent.
    EXPECT_DOUBLE_EQ(m.maxtol, 2.5);
    EXPECT_DOUBLE_EQ(m.mintol, -2.5);
    EXPECT_EQ(m.Text(), "200R (+2.5,-2.5%)");
}

TEST(ToleranceEditModel, ZeroValueShowsZeroGroupButKeepsTolerances)
{
    TToleranceEditModel m = TolOhms(true, true);
    m.SetValue(0);
    EXPECT_EQ(m.Text(), "0R (0,0%)");
    m.validate();
    // Confirming the displayed zero group must not overwrite the stored +5 and -5. They show again
    // as soon as the value is 100.
    m.SetText("0R (0,0%)");
    m.validate();
    EXPECT_DOUBLE_EQ(m.maxtol, 5);
    EXPECT_DOUBLE_EQ(m.mintol, -5);
    m.SetText("100R (0,0%)");
    m.validate();
    EXPECT_EQ(m.Text(), "100R (+5,-5%)");
}

TEST(ToleranceEditModel, PercentOfZeroValueIsRefusedAndChangesNothing)
{
    // An absolute tolerance has no percentage of 0, so the switch must fail and leave mode,
    // numbers and text alone.
    TToleranceEditModel m = TolOhms(true, false);
    m.SetValue(0);
    EXPECT_EQ(m.Text(), "0R (+5,-5R)");
    EXPECT_FALSE(m.SetTolerancePercent(true));
    EXPECT_FALSE(m.tolerancepercent);
    EXPECT_DOUBLE_EQ(m.maxtol, 5);
    EXPECT_DOUBLE_EQ(m.mintol, -5);
    EXPECT_EQ(m.Text(), "0R (+5,-5R)");
}

TEST(ToleranceEditModel, SettolAndGettolRoundTripAtFullPrecision)
{
    TtolValue in;
    in.nom = 4712;
    in.maxtol = 5.123456;
    in.mintol = -2.5;
    in.TolEn = true;
    in.TolPercent = false;
    in.actual = 7;
    // Starts with both flags opposite to those in the record, which proves that settol carries
    // them over.
    TToleranceEditModel m = TolOhms(false, true);
    m.settol(in);
    m.validate(); // the focus entry of the dialog
    EXPECT_EQ(m.Text(), "4.71kR (+5.12,-2.5R)");
    TtolValue out;
    out.actual = 3;
    m.gettol(out);
    EXPECT_DOUBLE_EQ(out.nom, 4712);
    EXPECT_DOUBLE_EQ(out.maxtol, 5.123456);
    EXPECT_DOUBLE_EQ(out.mintol, -2.5);
    EXPECT_TRUE(out.TolEn);
    EXPECT_FALSE(out.TolPercent);
    // The actual value does not pass through the model: the 7 given is not returned and the
    // caller's 3 stays.
    EXPECT_DOUBLE_EQ(out.actual, 3);
}

TEST(ToleranceEditModel, GettolTakesWhatWasTypedWithoutLeaving)
{
    TToleranceEditModel m = TolOhms(true, true);
    m.SetValue(100);
    m.SetText("150 (+1,-2%)");
    TtolValue out;
    // Nothing has validated the text yet, so gettol itself must take over both the number and the
    // group.
    m.gettol(out);
    EXPECT_DOUBLE_EQ(out.nom, 150);
    EXPECT_DOUBLE_EQ(out.maxtol, 1);
    EXPECT_DOUBLE_EQ(out.mintol, -2);
}

TEST(ToleranceEditModel, EnablingShowsAndDisablingDropsTheGroup)
{
    TToleranceEditModel m = TolOhms(false, true);
    m.SetValue(100);
    EXPECT_EQ(m.Text(), "100R");
    // The stored tolerances exist while hidden, so enabling shows them without new input.
    m.SetToleranceEnabled(true);
    EXPECT_EQ(m.Text(), "100R (+5,-5%)");
    m.SetToleranceEnabled(false);
    EXPECT_EQ(m.Text(), "100R");
}

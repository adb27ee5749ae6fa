/*
 * Searches by brute force for sums and differences of signal multiples that fall into a frequency
 * band. Run walks through every combination of the four orders and passes each to one of two
 * tests, depending on whether the variable signal takes part. The tests try the sign patterns and
 * give each hit to AddProductLine, which writes it to the output. SearchAborted is the shared stop
 * flag: AddProductLine sets it when the output refuses a line, and Run checks it after each
 * combination. The tests need ordered limits, which SwapReversedLimits provides.
 */
#include "mixfinder/MixSearch.h"

#include "mixfinder/FinderNumbers.h"

#include <utility>

// Run does not clear this flag. If it is still set from before, the next search ends after its
// first combination.
unsigned char SearchAborted = 0;

namespace {

const std::string Rule(70, '-');

// Sums run in extended precision and are rounded once at the end.
double Sum(long double a, long double b, long double c, long double d = 0.0L)
{
    return static_cast<double>(a + b + c + d);
}

} // namespace

void SwapReversedLimits(TMixSearchEntries& entries)
{
    if (entries.Blo > entries.Bhi) {
        // The texts are swapped along with the numbers so that the header names the limits in the
        // order the search uses.
        std::swap(entries.Blo, entries.Bhi);
        std::swap(entries.bandLoText, entries.bandHiText);
    }
    if (entries.Fvlo > entries.Fvhi) {
        std::swap(entries.Fvlo, entries.Fvhi);
        std::swap(entries.varLoText, entries.varHiText);
    }
}

TMixSearch::TMixSearch(const TMixSearchEntries& entries, TMixSearchOutput& output) : e(entries), out(output)
{
    const std::int16_t orders[4] = {e.Nv, e.N1, e.N2, e.N3};
    for (int row = 0; row < 4; ++row) {
        if (!e.enabled[row])
            continue;
        // A zero total marks the first enabled row. With orders 2 and 3 enabled, total goes from 6
        // to 48 and step from 2 to 4: 12 combinations of 4 make 48. The loops in Run go by the
        // orders alone, so progress ends at total only if disabled rows have order 0.
        if (total == 0) {
            total = 2 * (std::int64_t(orders[row]) + 1);
            step = 2;
        } else {
            total = total * (std::int64_t(orders[row]) + 1) * 2;
            step = step * 2;
        }
    }
}

void TMixSearch::WriteHeader()
{
    out.AddLine(Rule);
    out.AddLine("Vorpex Search V2.12   " + e.timeText + "     " + e.dateText);
    out.AddLine("Search for vorpex in band " + e.bandLoText + " to " + e.bandHiText);
    if (e.enabled[0])
        out.AddLine(out.LabelText(0, e.labels[0]) + "=" + e.varLoText + " to " + e.varHiText);
    for (int i = 0; i < 3; ++i)
        if (e.enabled[i + 1])
            out.AddLine(out.LabelText(i + 1, e.labels[i + 1]) + "=" + e.fixedText[i]);
    out.AddLine(Rule);
}

void TMixSearch::Run()
{
    out.ClearLines();
    WriteHeader();
    std::int64_t done = 0;
    for (int a = 0; a <= e.Nv; ++a)
        for (int b = 0; b <= e.N1; ++b)
            for (int c = 0; c <= e.N2; ++c)
                for (int d = 0; d <= e.N3; ++d) {
                    done += step;
                    out.ShowProgress(done, total);
                    const double P1 = e.F1 * b;
                    const double P2 = e.F2 * c;
                    const double P3 = e.F3 * d;
                    if (a == 0)
                        TestFixedOnly(b, c, d, P1, P2, P3);
                    else
                        TestWithVariable(a, b, c, d, P1, P2, P3);
                    if (SearchAborted) {
                        // The list may just have refused a line for being full, so the first line
                        // is removed before the closing one is added.
                        out.DeleteFirstLine();
                        out.AddLine("-------search aborted-------");
                        return;
                    }
                }
}

void TMixSearch::TestFixedOnly(int b, int c, int d, double P1, double P2, double P3)
{
    for (int p = 0; p < 8; ++p) {
        const int sb = (p & 1) ? -1 : 1;
        const int sc = (p & 2) ? -1 : 1;
        const int sd = (p & 4) ? -1 : 1;
        // A minus on an order of 0 would repeat the plus pattern and list the same product twice.
        // With only b above 0, patterns 0 and 1 remain.
        if ((sb < 0 && b == 0) || (sc < 0 && c == 0) || (sd < 0 && d == 0))
            continue;
        const double S = Sum(sb * (long double)P1, sc * (long double)P2, sd * (long double)P3);
        if (e.Blo <= S && S <= e.Bhi)
            AddProductLine(0, sb * b, sc * c, sd * d, S, 0.0);
    }
}

void TMixSearch::TestWithVariable(int a, int b, int c, int d, double P1, double P2, double P3)
{
    // The variable signal covers a range, so its multiple is tested as an interval between these
    // two ends.
    const double V1 = e.Fvlo * a;
    const double V2 = e.Fvhi * a;
    for (int p = 0; p < 16; ++p) {
        const int sa = (p & 1) ? -1 : 1;
        const int sb = (p & 2) ? -1 : 1;
        const int sc = (p & 4) ? -1 : 1;
        const int sd = (p & 8) ? -1 : 1;
        if ((sb < 0 && b == 0) || (sc < 0 && c == 0) || (sd < 0 && d == 0))
            continue;
        const long double q1 = sb * (long double)P1, q2 = sc * (long double)P2, q3 = sd * (long double)P3;
        const double A = Sum(sa * (long double)V1, q1, q2, q3);
        const double B = Sum(sa * (long double)V2, q1, q2, q3);
        // Tests whether the product's interval overlaps the band. A minus sign turns the interval
        // round, so A is then the upper end. With a range of 10 to 20 subtracted from 100, A is 90
        // and B is 80, which hits a band of 85 to 95.
        const bool hit = sa > 0 ? (B >= e.Blo && A <= e.Bhi) : (A >= e.Blo && B <= e.Bhi);
        if (hit)
            AddProductLine(sa * a, sb * b, sc * c, sd * d, A, B);
    }
}

void TMixSearch::AddProductLine(int a, int b, int c, int d, double A, double B)
{
    const int coeffs[4] = {a, b, c, d};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (coeffs[i] > 0)
            text += "+";
        // to_string supplies the minus itself, so only positive factors need a sign added. Factors
        // 1 and -2 give "+1*" and "-2*", each followed by its label.
        if (coeffs[i] != 0)
            text += std::to_string(coeffs[i]) + "*" + out.LabelText(i, e.labels[i]);
    }
    if (a == 0)
        text += " (" + FormatEngineeringValue(A) + "Hz)";
    else
        text += " (" + FormatEngineeringValue(A) + "Hz to " + FormatEngineeringValue(B) + "Hz)";
    // The remaining sign patterns of a combination still run after an abort. Returning here drops
    // their lines and keeps the message below from appearing again.
    if (SearchAborted)
        return;
    if (!out.AddLine(text)) {
        out.ShowMessage("too many results to display");
        SearchAborted = 1;
    }
}

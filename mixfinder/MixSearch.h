// The mixing-product search: every a Fv + b F1 + c F2 + d F3 that meets the band, in enumeration order.
#pragma once

#include <cstdint>
#include <string>

// Set by Stop, by a refused output line and by closing the main window; cleared when a search starts.
extern unsigned char SearchAborted;

// Entries of one search as read from the main window. Texts are UTF-8; the frequency texts are the
// normalised edit texts, the orders of unchecked rows are already 0.
struct TMixSearchEntries
{
    double Fvlo = 0, Fvhi = 0, F1 = 0, F2 = 0, F3 = 0, Blo = 0, Bhi = 0;
    std::int16_t Nv = 0, N1 = 0, N2 = 0, N3 = 0;
    bool enabled[4] = {false, false, false, false}; // variable, fixed 1, 2, 3
    std::string labels[4];                          // Edit2, Edit4, Edit6, Edit8, as the search began
    std::string varLoText, varHiText;               // Edit1, Edit3
    std::string fixedText[3];                       // Edit5, Edit7, Edit9
    std::string bandLoText, bandHiText;             // Edit14, Edit15
    std::string timeText, dateText;
};

// Where the search reports to: the output memo, the progress counter and the message box.
class TMixSearchOutput
{
public:
    virtual ~TMixSearchOutput() = default;
    virtual void ClearLines() = 0;
    // False when the memo cannot take the line.
    virtual bool AddLine(const std::string& line) = 0;
    virtual void DeleteFirstLine() = 0;
    // Shows "Done of Total" and gives the event loop a turn.
    virtual void ShowProgress(std::int64_t done, std::int64_t total) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    // The label of a row (0 variable, 1 to 3 fixed) as it reads now: the main window
    // stays usable while the search runs. Without a window, the text at the start.
    virtual std::string LabelText(int row, const std::string& atStart) { return atStart; }
};

// Swaps reversed band and variable limits, values and texts together.
void SwapReversedLimits(TMixSearchEntries& entries);

class TMixSearch
{
public:
    TMixSearch(const TMixSearchEntries& entries, TMixSearchOutput& output);
    // Writes the header and the hits; entries must already be swapped.
    void Run();
    void AddProductLine(int a, int b, int c, int d, double A, double B);

    std::int64_t Total() const { return total; }
    std::int64_t Step() const { return step; }

private:
    void WriteHeader();
    void TestFixedOnly(int b, int c, int d, double P1, double P2, double P3);
    void TestWithVariable(int a, int b, int c, int d, double P1, double P2, double P3);

    const TMixSearchEntries& e;
    TMixSearchOutput& out;
    std::int64_t total = 0;
    std::int64_t step = 0;
};

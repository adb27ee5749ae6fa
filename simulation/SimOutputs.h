#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class TextFileWriter;

// The results window's data table as plain text cells (UTF-8): 9 columns,
// row 0 the headings the window writes, point m of a sweep in row m + 1.
class TDataTable
{
public:
    static constexpr int ColCount = 9;

    int RowCount() const { return static_cast<int>(Rows.size()); }
    // Keeps the cells of the rows that remain; new rows are empty.
    void SetRowCount(int rows);
    // Empties every row but the headings.
    void ClearData();
    const std::string& Cell(int col, int row) const { return Rows.at(row).at(col); }
    void SetCell(int col, int row, const std::string& text);

private:
    std::vector<std::array<std::string, ColCount>> Rows;
};

// Table cell texts of one point.
std::string TableFreqText(double f);
std::string TableMagText(double mag);
std::string TableAngleText(double radians);

// The result file holds the voltage ratios 2 V2 and 2 V1, which are S21 and S12
// only when both ports are at 50 ohms; every route to the file applies this rule.
inline constexpr const char* PortImpedanceMessage =
    "Port impedances must be 50R for saving results to S parameter file";
inline bool ResultFileImpedancesOk(double zo1, double zo2)
{
    return zo1 == 50.0 && zo2 == 50.0;
}

// The S-parameter result file of a run: two header lines, then one line per
// point of numbers each followed by one blank, CR LF line ends. The file
// replaces the old one atomically when closed; a run ended by a fault keeps
// what was written up to then. A failure raises IoError and leaves the old
// file as it was.
class TResultFileWriter
{
public:
    TResultFileWriter();
    ~TResultFileWriter();

    void Open(const std::string& path);
    bool IsOpen() const { return File != nullptr; }
    void AddNumber(double x, int decimals);
    // A magnitude and its angle in degrees, 3 decimals each.
    void AddPair(double mag, double radians);
    void EndLine();
    // A whole line of its own that readers skip: "!" and the text.
    void AddComment(const std::string& text);
    void Close();
    // Drops what was written: the old file stays as it was, or none is made.
    void Abandon();

private:
    void Flush();

    std::unique_ptr<TextFileWriter> File;
    std::string Line; // the text not yet written
};

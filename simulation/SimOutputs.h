#pragma once

#include <array>
#include <string>
#include <vector>

// The results window's data table as plain text cells (UTF-8): 9 columns,
// row 0 the headings the window writes, point m of a sweep in row m + 1.
class TDataTable
{
public:
    static constexpr int ColCount = 9;

    int RowCount() const { return static_cast<int>(Rows.size()); }
    // Keeps the cells of the rows that remain; new rows are empty.
    void SetRowCount(int rows);
    const std::string& Cell(int col, int row) const { return Rows.at(row).at(col); }
    void SetCell(int col, int row, const std::string& text);

private:
    std::vector<std::array<std::string, ColCount>> Rows;
};

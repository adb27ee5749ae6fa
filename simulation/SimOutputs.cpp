#include "simulation/SimOutputs.h"

void TDataTable::SetRowCount(int rows)
{
    Rows.resize(rows < 0 ? 0 : static_cast<size_t>(rows));
}

void TDataTable::SetCell(int col, int row, const std::string& text)
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount)
        return;
    Rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

/*
 * Holds a run's results as text, either as table cells or as lines of a result file. The writer
 * gathers numbers in a buffer and passes it on at each line end, so the file must be opened first
 * and each point finished with EndLine. Numbers added while no file is open are ignored.
 */
#include "simulation/SimOutputs.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "platform/Faults.h"
#include "platform/TextFile.h"

namespace {

const double RadToDeg = 57.2957795;

} // namespace

void TDataTable::SetRowCount(int rows)
{
    Rows.resize(rows < 0 ? 0 : static_cast<size_t>(rows));
}

void TDataTable::ClearData()
{
    for (size_t r = 1; r < Rows.size(); ++r)
        for (auto& cell : Rows[r])
            cell.clear();
}

void TDataTable::SetCell(int col, int row, const std::string& text)
{
    // A cell outside the table is skipped silently, whereas reading one through Cell throws.
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount)
        return;
    Rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

std::string TableFreqText(double f)
{
    return FormatEng(3, f) + "Hz";
}

std::string TableMagText(double mag)
{
    return FormatFixed(3, mag);
}

std::string TableAngleText(double radians)
{
    return FormatEng(3, radians * RadToDeg) + "\xC2\xB0";
}

TResultFileWriter::TResultFileWriter() = default;

TResultFileWriter::~TResultFileWriter()
{
    // A run ended by a fault: keep the values written so far, as a file
    // flushed number by number would, unless the file itself failed.
    if (File) {
        try {
            Close();
        } catch (const IoError&) {
        }
    }
}

void TResultFileWriter::Open(const std::string& path)
{
    // A file still open is dropped here without a commit, so Close must come first if it is to be
    // kept.
    File.reset();
    File = std::make_unique<TextFileWriter>(path);
    Line.clear();
    Line += "! Tarvo95 S parameter simulation result\r\n";
    Line += "# MHz MA\r\n";
    Flush();
}

// Whole lines go to the file: one write per point instead of one per number.
void TResultFileWriter::Flush()
{
    if (!File || Line.empty())
        return;
    try {
        File->Write(Line);
        Line.clear();
        File->Flush();
    } catch (const IoError&) {
        // With the file gone, later additions do nothing and the destructor has nothing left to
        // commit.
        File.reset();
        throw;
    }
}

void TResultFileWriter::AddNumber(double x, int decimals)
{
    if (!File)
        return;
    Line += FormatFixed(decimals, x);
    Line += ' ';
}

void TResultFileWriter::AddPair(double mag, double radians)
{
    AddNumber(mag, 3);
    AddNumber(radians * RadToDeg, 3);
}

void TResultFileWriter::EndLine()
{
    if (!File)
        return;
    Line += "\r\n";
    Flush();
}

void TResultFileWriter::AddComment(const std::string& text)
{
    if (!File)
        return;
    Line += "! ";
    Line += text;
    Line += "\r\n";
    Flush();
}

void TResultFileWriter::Close()
{
    if (!File)
        return;
    Flush();
    // Taken out of the member before the commit: if that throws, the writer already counts as
    // closed and the destructor does not try again.
    const std::unique_ptr<TextFileWriter> file = std::move(File);
    file->Commit();
}

void TResultFileWriter::Abandon()
{
    File.reset();
    Line.clear();
}

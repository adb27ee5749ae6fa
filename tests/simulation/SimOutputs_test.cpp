/*
 * Covers the two outputs of a run: the result file writer, checked byte for byte on what it leaves
 * on disk, and the data table, checked on which cells survive clearing and resizing. Writers live
 * in an inner scope, so the file is read after their destructor has run.
 */
#include "simulation/SimOutputs.h"

#include "platform/Faults.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ResultFileWriter, WritesHeaderAndBlankSeparatedNumbersWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.s2p");
    {
        TResultFileWriter w;
        w.Open(path.toStdString());
        // Frequencies go in already divided down to MHz; angles go in as radians and come out in
        // degrees.
        w.AddNumber(100e6 / 1e6, 6);
        w.AddPair(0.5, -0.78539816339744830962); // -45 degrees
        w.EndLine();
        w.AddNumber(200.0, 6);
        w.AddPair(1.0, 3.14159265358979323846);
        w.EndLine();
        w.Close();
    }
    EXPECT_EQ(ReadAll(path.toStdString()), "! Tarvo95 S parameter simulation result\r\n"
                                           "# MHz MA\r\n"
                                           "100.000000 0.500 -45.000 \r\n"
                                           "200.000000 1.000 180.000 \r\n");
}

TEST(ResultFileWriter, KeepsWhatWasWrittenWhenNotClosed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.s2p");
    {
        TResultFileWriter w;
        w.Open(path.toStdString());
        // Neither EndLine nor Close follows, so leaving the scope has to bring the header and this
        // number to disk.
        w.AddNumber(1.0, 6);
    }
    EXPECT_EQ(ReadAll(path.toStdString()),
              "! Tarvo95 S parameter simulation result\r\n# MHz MA\r\n1.000000 ");
}

TEST(ResultFileWriter, UncreatableFileRaisesIoError)
{
    QTemporaryDir dir;
    TResultFileWriter w;
    EXPECT_THROW(w.Open(dir.filePath("no/such/folder/x.s2p").toStdString()), IoError);
    EXPECT_FALSE(w.IsOpen());
}

TEST(DataTable, RowCountFollowsTheRunAndClearKeepsHeadings)
{
    TDataTable t;
    t.SetRowCount(5);
    t.SetCell(0, 0, "Freq");
    t.SetCell(3, 4, "x");
    t.SetCell(9, 1, "ignored");
    // Five rows are numbered 0 to 4, so row 5 is one past the end.
    t.SetCell(0, 5, "ignored");
    t.ClearData();
    EXPECT_EQ(t.Cell(0, 0), "Freq");
    EXPECT_EQ(t.Cell(3, 4), "");
    t.SetRowCount(3);
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.Cell(0, 0), "Freq");
}

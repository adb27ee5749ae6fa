/*
 * Checks the results store through its globals, which outlast each test, so every test calls
 * StartPlot before it adds points. Points count from 1, leaving 0 free to mean that a point was
 * dropped.
 */
#include "results/GraphStore.h"

#include <gtest/gtest.h>

TEST(GraphStore, StartPlotEmptiesStoreAndSeedsFirstElement)
{
    // Two points go in first, so a PointCount of 0 afterwards shows a real reset.
    StoreStartPlot(pfRectangular, fmLinear);
    StoreAddPoint({5, 6, 7, 8, 9, 10, 11});
    StoreAddPoint({6, 6, 7, 8, 9, 10, 11});
    StoreStartPlot(pfSmithImpedance, fmLogarithmic);
    EXPECT_EQ(PointCount, 0);
    EXPECT_EQ(GraphKind, pfSmithImpedance);
    EXPECT_EQ(SweepKind, fmLogarithmic);
    EXPECT_EQ(FullScale, 1.0);
    EXPECT_EQ(GraphPoints[1].Freq, 1.0);
    EXPECT_EQ(GraphPoints[1].Y1, -1e12);
    EXPECT_EQ(GraphPoints[1].Y2, -1e12);
    // The stability fields of element 1 keep their values.
    EXPECT_EQ(GraphPoints[1].StabK, 11);
}

TEST(GraphStore, HoldsAFullSweepAndDropsAnExtraPoint)
{
    StoreStartPlot(pfRectangular, fmLinear);
    for (int i = 1; i <= GraphCapacity; ++i)
        EXPECT_EQ(StoreAddPoint({double(i), 0, 0, 0, 0, 0, 0}), i);
    // The refused point must not overwrite the last element, whose Freq stays GraphCapacity
    // instead of 999.
    EXPECT_EQ(StoreAddPoint({999, 0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(PointCount, GraphCapacity);
    EXPECT_EQ(GraphPoints[GraphCapacity].Freq, GraphCapacity);
}

TEST(GraphStore, SinkFeedsTheStore)
{
    TGraphStoreSink sink;
    // Set beforehand so that the final check proves ClearMultiSweep reset it.
    MultiSweepValid = true;
    sink.SetFreqRange(1e6, 2e6);
    sink.SetTrace1Limits(-40, 10);
    sink.SetTrace2Limits(-1, 1);
    // The ranges set above must survive this call.
    sink.StartPlot(pfRectangular, fmLogarithmic);
    sink.AddPoint(1e6, 1, 2, 3, 4, 5, -6);
    sink.ClearMultiSweep();
    EXPECT_EQ(FreqStart, 1e6);
    EXPECT_EQ(FreqStop, 2e6);
    EXPECT_EQ(Trace1Min, -40);
    EXPECT_EQ(Trace1Max, 10);
    EXPECT_EQ(Trace2Min, -1);
    EXPECT_EQ(Trace2Max, 1);
    EXPECT_EQ(SweepKind, fmLogarithmic);
    ASSERT_EQ(PointCount, 1);
    EXPECT_EQ(GraphPoints[1].StabRadius, 5);
    EXPECT_EQ(GraphPoints[1].StabK, -6);
    EXPECT_FALSE(MultiSweepValid);
}

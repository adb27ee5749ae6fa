#pragma once
// Where the program's windows open: always wholly on the available screen, and a
// window without a place of its own where it leaves the main window's menu and
// tool bars in sight.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner that puts a frame of that size wholly inside area. A frame
// larger than the area keeps its top-left corner (title bar, left edge) in it.
QPoint KeptInside(const QPoint& topLeft, const QSize& frame, const QRect& area);

// A frame of that size beside the main window's frame, top edges level, on its
// right or else on its left where the area has room; otherwise over the main
// window, centred on it across, its top edge at barsBottom (below the main
// window's menu and tool bars). Then kept inside area.
QPoint BesideOrBelowBars(const QSize& frame, const QRect& mainFrame, int barsBottom, const QRect& area);

// Moves a top-level window wholly onto the available screen it is on.
void KeepOnScreen(QWidget& window);
// Moves a top-level window to topLeft (its frame's corner), kept on the screen; a
// window not yet framed is measured with the main window's frame.
void MoveOnScreen(QWidget& window, QPoint topLeft, const QWidget* main = nullptr);
// Places a top-level window by BesideOrBelowBars next to the main window; a main
// window with no central widget counts its whole client area as bars.
void PlaceBesideMainWindow(QWidget& window, const QWidget& main);
// From now on, every time the window is shown from hidden it is placed beside the
// main window (or over it, below its bars) and kept on the screen. The window must
// not place itself on show.
void PlaceOnEveryShow(QWidget& window, const QWidget& main);

// The frame around a window's client area: the window's own where known, else
// that of the main window (a window not yet on the screen has none yet).
QMargins FrameMargins(const QWidget& window, const QWidget* main = nullptr);

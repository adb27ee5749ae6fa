/*
 * Draws two 32 x 32 cursors with a painter. Each getter builds its cursor on the first call and
 * returns that same object afterwards, so the first call needs a running application object, as Qt
 * pixmaps do.
 */
#include "editor/Cursors.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap blankCursorPixmap()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A cross hair with a small trimmer symbol: the part under it gets tuned.
QCursor makeTuneCursor()
{
    QPixmap pixmap = blankCursorPixmap();
    QPainter p(&pixmap);
    // The wide white strokes go under the thin black ones, which leaves a light edge that keeps
    // the lines visible on dark ground.
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(8, 0, 8, 16);
    p.drawLine(0, 8, 16, 8);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(8, 0, 8, 16);
    p.drawLine(0, 8, 16, 8);
    p.setBrush(Qt::white);
    p.drawEllipse(16, 16, 12, 12);
    p.drawLine(18, 26, 26, 18);
    p.end();
    // The hot spot is where the two lines cross.
    return QCursor(pixmap, 8, 8);
}

// An I-beam with a small "T".
QCursor makeTextCursor()
{
    QPixmap pixmap = blankCursorPixmap();
    QPainter p(&pixmap);
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
        p.setPen(QPen(colour, width));
        p.drawLine(8, 2, 8, 18);
        p.drawLine(5, 2, 11, 2);
        p.drawLine(5, 18, 11, 18);
        p.drawLine(16, 20, 26, 20);
        p.drawLine(21, 20, 21, 30);
    }
    p.end();
    // The hot spot lies halfway down the stem, which runs from 2 to 18.
    return QCursor(pixmap, 8, 10);
}

} // namespace

const QCursor& TuneCursor()
{
    static const QCursor cursor = makeTuneCursor();
    return cursor;
}

const QCursor& TextCursor()
{
    static const QCursor cursor = makeTextCursor();
    return cursor;
}

#pragma once
// The program's own sheet cursors: tune (-300) and text (-301).
#include <QCursor>

const QCursor& TuneCursor();
const QCursor& TextCursor();

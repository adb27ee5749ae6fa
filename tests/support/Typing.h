// Typing into an edit the way a user does: the text selected, then typed
// over key by key. Header only: the window tests link the widgets.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

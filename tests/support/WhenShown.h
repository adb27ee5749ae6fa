// Answers a modal window from a window test: waits for a window of type W to
// appear, then hands it to answer. Whatever happens, the window is closed
// after a few seconds so that no test can hang.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

template <class W> void WhenShown(std::function<void(W*)> answer)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, answer] {
        W* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            // Focus moves and typed keys reach a window only once it is active,
            // and on a busy machine that can come well after the show.
            (void)QTest::qWaitForWindowActive(w, 2000);
            answer(w);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog appeared";
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        }
    });
    timer->start(10);
}

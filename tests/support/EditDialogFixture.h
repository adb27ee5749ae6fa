// Drives the editor's edit dialogs in window tests: a started main window, a
// document built in place, and answers given to the dialog the call opens.
// Header only, as the main-window fixture.
#pragma once

#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WhenShown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class EditDialogFixture : public ::testing::Test, public MainWindowFixture
{
protected:
    void SetUp() override { Start(); }

    // Appends a component of the kind with the values of its last-used template.
    TcomponentRec& Place(int ctype, int x = 200, int y = 150)
    {
        TDrawData& d = TheSchema.drawdat;
        ++d.numcomps;
        TcomponentRec& c = d.comps[d.numcomps];
        const TcomponentRec* t = Template(ctype);
        c = t ? *t : TcomponentRec{};
        c.ctype = ctype;
        c.crot = 1;
        c.position = {x, y};
        c.selected = false;
        return c;
    }
    static const TcomponentRec* Template(int ctype);
    int Last() const { return TheSchema.drawdat.numcomps; }

    // Opens the dialog of component index, hands it to answer (which must close it)
    // and returns what EditComponentDialog returned.
    template <class D> bool Edit(int index, std::function<void(D*)> answer)
    {
        WhenShown<D>(std::move(answer));
        return window->EditComponentDialog(index);
    }
};

inline const TcomponentRec* EditDialogFixture::Template(int ctype)
{
    switch (ctype) {
    case ctResistor:
        return &TheSchema.lastR;
    case ctCapacitor:
        return &TheSchema.lastC;
    case ctInductor:
        return &TheSchema.lastL;
    case ctOpamp:
        return &TheSchema.lastopamp;
    case ctTxLine:
        return &TheSchema.lasttxln;
    case ctTransformer:
        return &TheSchema.lasttransformer;
    case ctMutual:
        return &TheSchema.lastmutual;
    case ctBipolar:
        return &TheSchema.lastbipolar;
    case ctVCVS:
        return &TheSchema.lastVCVS;
    case ctVCCS:
        return &TheSchema.lastVCCS;
    case ctCCVS:
        return &TheSchema.lastCCVS;
    case ctCCCS:
        return &TheSchema.lastCCCS;
    default:
        return nullptr;
    }
}

// Replaces the whole text of the edit as typed keys.
inline void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Clicks the dialog's button with that caption ("OK", "Cancel").
inline void Press(QDialog* dialog, const QString& caption)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
    dialog->reject();
}

// Clicks a check box or radio on its indicator: the middle of a wide one is outside the
// part that takes clicks.
inline void Tick(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
}

// While it lives, a modal window that appears fails the test and is closed.
class NoDialogExpected
{
public:
    NoDialogExpected();

private:
    QTimer timer_;
};

inline NoDialogExpected::NoDialogExpected()
{
    QObject::connect(&timer_, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected dialog " << m->windowTitle().toStdString();
            m->close();
        }
    });
    timer_.start(50);
}

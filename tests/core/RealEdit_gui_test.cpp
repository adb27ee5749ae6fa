/*
 * Drives the value edit and the tolerance edit with simulated keys on a shown form, then checks
 * text, selection, stored value and signals. Typing leaves the text as typed; Return or leaving
 * the control turns it into a value and rewrites it with prefix and unit. Each test builds its own
 * form, where both edits start with the same unit, decimals and limits.
 */
#include "core/Tolerance.h"
#include "core/widgets/RealEdit.h"
#include "core/widgets/ToleranceEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct EditForm
{
    // Must stay declared before the two edits, whose initialisers take it as parent. It also
    // deletes them, so they are held as plain pointers.
    QWidget form;
    TRealEdit* real = new TRealEdit(&form);
    TToleranceEdit* tol = new TToleranceEdit(&form);

    EditForm()
    {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(real);
        layout->addWidget(tol);
        // The cast gives both list elements one pointer type, which the braced list needs for its
        // type to be deduced.
        for (TRealEditModel* m : {&real->model(), static_cast<TRealEditModel*>(&tol->tolModel())}) {
            m->Units = "R";
            m->DecimalPlaces = 2;
            m->maxvalue = 1e20;
            m->minvalue = -1e20;
        }
        form.show();
        form.activateWindow();
        real->setFocus();
        QApplication::processEvents();
    }

    static void Type(QLineEdit* edit, const QString& keys)
    {
        edit->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
};

} // namespace

TEST(RealEditGui, EnterRewritesTheTypedValueAndSelectsTheNumber)
{
    EditForm f;
    QSignalSpy enter(f.real, &TRealEdit::enterPressed);
    EditForm::Type(f.real, "4k7");
    EXPECT_EQ(f.real->text(), "4k7");
    QTest::keyClick(f.real, Qt::Key_Return);
    EXPECT_EQ(f.real->text(), "4.7kR");
    EXPECT_EQ(f.real->selectedText(), "4.7");
    EXPECT_DOUBLE_EQ(f.real->model().StoredValue(), 4700);
    EXPECT_EQ(enter.count(), 1);
    // Typing over the selected mantissa keeps the prefix and unit.
    QTest::keyClicks(f.real, "2");
    EXPECT_EQ(f.real->text(), "2kR");
}

TEST(RealEditGui, LeavingTheControlValidates)
{
    EditForm f;
    QSignalSpy exited(f.real, &TRealEdit::exited);
    EditForm::Type(f.real, "10n");
    QTest::keyClick(f.real, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(f.tol->hasFocus());
    EXPECT_EQ(f.real->text(), "10nR");
    EXPECT_DOUBLE_EQ(f.real->model().StoredValue(), 10e-9);
    EXPECT_EQ(exited.count(), 1);
}

TEST(RealEditGui, TypingLimitCutsTypingButNotTextSetByCode)
{
    EditForm f;
    f.real->SetTypingLimit(5);
    EditForm::Type(f.real, "1234567");
    EXPECT_EQ(f.real->text(), "12345");
    QApplication::clipboard()->setText("98765432");
    f.real->selectAll();
    QTest::keyClick(f.real, Qt::Key_V, Qt::ControlModifier);
    // Pasting counts as typing and is cut to the same five characters.
    EXPECT_EQ(f.real->text(), "98765");
    f.real->SetValue(-1.23456e-17);
    // Ten characters, twice the limit, because the text comes from SetValue.
    EXPECT_EQ(f.real->text(), "-1.23E-17R");
    // The value keeps its full precision and is not read back from the rounded text.
    EXPECT_DOUBLE_EQ(f.real->GetValue(), -1.23456e-17);
}

TEST(ToleranceEditGui, TypedGroupAndPercentSwitch)
{
    EditForm f;
    TtolValue v;
    v.nom = 100;
    v.maxtol = 5;
    v.mintol = -5;
    v.TolEn = true;
    v.TolPercent = true;
    f.tol->settol(v);
    f.tol->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.tol->text(), "100R (+5,-5%)");
    EXPECT_EQ(f.tol->selectedText(), "100");

    EditForm::Type(f.tol, "220 (+10,-20%)");
    QTest::keyClick(f.tol, Qt::Key_Return);
    EXPECT_EQ(f.tol->text(), "220R (+10,-20%)");
    EXPECT_EQ(f.tol->selectedText(), "220");

    ASSERT_TRUE(f.tol->SetTolerancePercent(false));
    // The limits are converted so that they mean the same: 10% of 220 is 22 and -20% is -44.
    // Switching back divides by the nominal value again.
    EXPECT_EQ(f.tol->text(), "220R (+22,-44R)");
    ASSERT_TRUE(f.tol->SetTolerancePercent(true));
    EXPECT_EQ(f.tol->text(), "220R (+10,-20%)");

    TtolValue out;
    f.tol->gettol(out);
    EXPECT_DOUBLE_EQ(out.nom, 220);
    EXPECT_DOUBLE_EQ(out.maxtol, 10);
    EXPECT_DOUBLE_EQ(out.mintol, -20);
    EXPECT_TRUE(out.TolPercent);
}

// Layout checks of the window tests, measured from the widgets' own geometry and
// their fonts: every text shown whole, no control over a neighbour or over the
// frame around it, every window on the screen. Header only: the window tests
// link the widgets, the support library does not.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window_geometry {

inline std::string describe(const QWidget* w)
{
    std::string name = w->metaObject()->className();
    if (!w->objectName().isEmpty())
        name += " " + w->objectName().toStdString();
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (const auto* e = qobject_cast<const QLineEdit*>(w))
        text = e->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    if (!text.isEmpty())
        name += " '" + text.toStdString() + "'";
    return name;
}

inline std::string describe(const QRect& r)
{
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

// Children whose insides are the widget's own business: their parts are not
// checked one by one (tables are checked cell by cell instead).
inline bool sealed(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

inline bool shown(const QWidget* w)
{
    return w->isVisibleTo(w->window()) && !w->isWindow();
}

inline std::vector<const QWidget*> shownChildren(const QWidget* parent)
{
    std::vector<const QWidget*> out;
    for (const QObject* o : parent->children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && shown(w))
            out.push_back(w);
    return out;
}

inline int advance(const QWidget* w, const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    return w->fontMetrics().horizontalAdvance(plain);
}

inline void expectTextWhole(const QWidget* w)
{
    const std::string what = describe(w);
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap())
            return;
        const QSize need = label->sizeHint();
        EXPECT_GE(label->width(), need.width()) << what << " is cut across";
        EXPECT_GE(label->height(), fm.height()) << what << " is cut in height";
    } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
        const QSize need = w->sizeHint();
        EXPECT_GE(w->width(), need.width()) << what << " is cut across";
        EXPECT_GE(w->height(), need.height()) << what << ": indicator or text cut in height";
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty())
            return;
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        EXPECT_GE(w->width(), advance(w, button->text()) + icon + margin) << what << " is cut across";
        EXPECT_GE(w->height(), fm.height()) << what << " is cut in height";
    } else if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty())
            return;
        EXPECT_GE(w->width(), advance(w, tool->text())) << what << " is cut across";
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        room = room.marginsRemoved(edit->textMargins());
        // The edit keeps two pixels clear on either side of its text.
        EXPECT_GE(room.width() - 4, advance(w, edit->text())) << what << " shows its text clipped";
        EXPECT_GE(room.height(), fm.height()) << what << " is cut in height";
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_GE(field.width(), advance(w, combo->itemText(i)))
                << what << ": item '" << combo->itemText(i).toStdString() << "' does not fit";
        EXPECT_GE(field.height(), fm.height()) << what << " is cut in height";
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
        EXPECT_GE(w->width(), advance(w, group->title()) + 8) << what << ": title cut";
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const int space = w->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, w);
            EXPECT_GE(tabs->tabRect(i).width(), advance(w, tabs->tabText(i)) + space)
                << what << ": tab '" << tabs->tabText(i).toStdString() << "' is cut";
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)))
                << what << ": tab '" << tabs->tabText(i).toStdString() << "' lies outside the bar";
        }
    } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
        // The room each cell asks of the table's own item delegate, and the grid line.
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.fontMetrics = table->fontMetrics();
        const int line = table->showGrid() ? 1 : 0;
        for (int c = 0; c < table->columnCount(); ++c)
            for (int r = 0; r < table->rowCount(); ++r) {
                if (const QTableWidgetItem* item = table->item(r, c)) {
                    const QModelIndex index = table->model()->index(r, c);
                    EXPECT_GE(table->columnWidth(c),
                              table->itemDelegate()->sizeHint(option, index).width() + line)
                        << what << ": cell " << r << "," << c << " '" << item->text().toStdString()
                        << "' is cut";
                }
            }
        for (int r = 0; r < table->rowCount(); ++r)
            EXPECT_GE(table->rowHeight(r), fm.height()) << what << ": row " << r << " is cut in height";
    }
}

// A frame with nothing in it, drawn as a box or a mark.
inline bool isBareFrame(const QWidget* w)
{
    return qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) && !sealed(w) &&
           w->children().isEmpty();
}

// Two shown siblings may share pixels only where one is a bare frame drawn around the other.
inline bool framesAround(const QWidget* outer, const QWidget* inner)
{
    return isBareFrame(outer) && outer->geometry().contains(inner->geometry());
}

inline void expectApart(const QWidget* parent)
{
    // A tab widget's bar stands on its pages' frame by design.
    if (qobject_cast<const QTabWidget*>(parent))
        return;
    const std::vector<const QWidget*> kids = shownChildren(parent);
    const auto* parentFrame = qobject_cast<const QFrame*>(parent);
    const bool framed = parentFrame && parentFrame->frameWidth() > 0 && !sealed(parent);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const QWidget* a = kids[i];
        // A bare frame (a heading's box) may stand on the frame around it.
        if (framed && !isBareFrame(a)) {
            EXPECT_TRUE(parentFrame->contentsRect().contains(a->geometry()))
                << describe(a) << " " << describe(a->geometry()) << " runs into the frame of "
                << describe(parent) << " " << describe(parentFrame->contentsRect());
        }
        for (std::size_t j = i + 1; j < kids.size(); ++j) {
            const QWidget* b = kids[j];
            if (!a->geometry().intersects(b->geometry()))
                continue;
            if (framesAround(a, b)) {
                EXPECT_TRUE(static_cast<const QFrame*>(a)->contentsRect().translated(a->pos()).contains(
                    b->geometry()))
                    << describe(b) << " runs into the frame " << describe(a);
                continue;
            }
            if (framesAround(b, a)) {
                EXPECT_TRUE(static_cast<const QFrame*>(b)->contentsRect().translated(b->pos()).contains(
                    a->geometry()))
                    << describe(a) << " runs into the frame " << describe(b);
                continue;
            }
            ADD_FAILURE() << describe(a) << " " << describe(a->geometry()) << " overlaps " << describe(b)
                          << " " << describe(b->geometry()) << " in " << describe(parent);
        }
    }
}

inline void checkTree(const QWidget* w)
{
    expectTextWhole(w);
    if (sealed(w) && !qobject_cast<const QTabBar*>(w))
        return;
    expectApart(w);
    for (const QWidget* child : shownChildren(w))
        checkTree(child);
}

} // namespace window_geometry

// Every shown text under root (labels, buttons, radios, check boxes, edits, combo
// items, group titles, tabs, table cells) is shown whole, and no shown control
// overlaps a neighbour or the frame it sits in.
inline void ExpectReadable(const QWidget& root)
{
    window_geometry::checkTree(&root);
}

// The window's frame lies wholly on the available part of its screen.
inline void ExpectOnAvailableScreen(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window_geometry::describe(&window) << " '" << window.windowTitle().toStdString() << "' "
        << window_geometry::describe(window.frameGeometry()) << " is not wholly on the screen "
        << window_geometry::describe(area);
}

// Every shown top-level window of the program lies wholly on the screen.
inline void ExpectAllWindowsOnScreen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::ToolTip) && !qobject_cast<QMenu*>(w))
            ExpectOnAvailableScreen(*w);
}

// The rectangle b starts at least gap pixels right of a, or below it.
inline void ExpectGapBetween(const QWidget& a, const QWidget& b, int gap)
{
    const QRect ra(a.mapTo(a.window(), QPoint(0, 0)), a.size());
    const QRect rb(b.mapTo(b.window(), QPoint(0, 0)), b.size());
    const bool across = rb.left() - (ra.right() + 1) >= gap || ra.left() - (rb.right() + 1) >= gap;
    const bool down = rb.top() - (ra.bottom() + 1) >= gap || ra.top() - (rb.bottom() + 1) >= gap;
    EXPECT_TRUE(across || down) << window_geometry::describe(&a) << " " << window_geometry::describe(ra)
                                << " and " << window_geometry::describe(&b) << " "
                                << window_geometry::describe(rb) << " are not " << gap << " pixels apart";
}

// Every label of a picture lies two pixels inside it, and the picture drawn
// without its labels shows one plain colour under each: no label runs off the
// picture or over a stroke or an edge of a filled area.
inline void ExpectLabelsClearOfStrokes(const QImage& strokes, const std::vector<QRect>& boxes,
                                       const std::string& what)
{
    ASSERT_FALSE(boxes.empty()) << what;
    const QRect inside = QRect(QPoint(0, 0), strokes.size()).adjusted(2, 2, -2, -2);
    for (const QRect& box : boxes) {
        const std::string where = what + " label at " + window_geometry::describe(box);
        EXPECT_TRUE(inside.contains(box)) << where << " runs to the picture's edge";
        // The outer pixels of a text's box are blank.
        const QRect core = box.adjusted(1, 1, -1, -1).intersected(QRect(QPoint(0, 0), strokes.size()));
        if (core.isEmpty())
            continue;
        const QRgb plain = strokes.pixel(core.topLeft());
        int covered = 0;
        for (int y = core.top(); y <= core.bottom(); ++y)
            for (int x = core.left(); x <= core.right(); ++x)
                covered += strokes.pixel(x, y) != plain;
        EXPECT_EQ(covered, 0) << where << " covers " << covered << " pixels of a stroke";
    }
}

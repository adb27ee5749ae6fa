/*
 * Creates the linked windows for the preference tests, runs examples into the results window,
 * clicks swatches and reads colours back from rendered widgets. StartAll has to succeed before
 * RunExample, which uses the main window.
 */
#include "preferences_helpers.h"

#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "editor/ResultsLink.h"
#include "platform/ColorDialog.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

// The preference windows hold references to the main window and the graph, so they go first. The
// main window belongs to the base class and would otherwise outlive graph, to which it is
// connected; resetting it here destroys it while graph still exists.
PreferencesFixture::~PreferencesFixture()
{
    about.reset();
    graphPrefs.reset();
    schematicPrefs.reset();
    window.reset();
}

void PreferencesFixture::StartAll()
{
    window = std::make_unique<TDrawingEdit>();
    // Only records the request, so the test process keeps running.
    window->Terminate = [this] { terminated = true; };
    ConnectResultsWindow(*window, graph);
    window->show();
    // On a timeout this returns at once and leaves the other three windows null.
    ASSERT_TRUE(WaitFor([this] { return window->FirstActivationDone(); }));
    schematicPrefs = std::make_unique<TSchematicPrefs>(*window);
    about = std::make_unique<TAboutBox>();
    graphPrefs = std::make_unique<TGraphpreferences>(graph);
}

void PreferencesFixture::RunExample(const std::string& example, int plotformat)
{
    LoadSchemaFile(TheSchema, CopyExample(example, example));
    // Set after loading, so the load cannot replace the requested format.
    TheSchema.plotformat = plotformat;
    ScriptedMessageBoxes boxes;
    window->RunSimulation();
    EXPECT_TRUE(boxes.Shown().empty());
    QApplication::processEvents();
}

TShape* FindSwatch(const QWidget& window, const char* name)
{
    auto* swatch = window.findChild<TShape*>(name);
    EXPECT_NE(swatch, nullptr) << name;
    return swatch;
}

// Returns an empty list for a null swatch, so a failed FindSwatch does not crash the test.
std::vector<std::int32_t> PickColor(TShape* swatch, std::optional<TColor> answer)
{
    ScriptedColorDialogs dialogs{answer};
    if (!swatch)
        return {};
    // A click as the mouse gives it (this file also links into the plain tests, without Qt Test).
    const QPointF at(QPoint(swatch->width() / 2, swatch->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's set of held buttons no longer includes the one being released, hence NoButton on
        // release.
        QMouseEvent event(type, at, swatch->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(swatch, &event);
    }
    return dialogs.Initials();
}

TColor ShownColor(QWidget& widget)
{
    // Renders the widget itself, so other windows covering it on the screen do not matter.
    const QImage picture = widget.grab().toImage();
    return PixelColor(picture, picture.width() / 2, picture.height() / 2);
}

TColor PixelColor(const QImage& image, int x, int y)
{
    return FromQColor(QColor(image.pixel(x, y)));
}

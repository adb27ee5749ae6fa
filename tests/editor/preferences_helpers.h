#pragma once
// The main window joined to a real results window, with the two preference
// windows and the about box, as the program makes them.
#include "editor/AboutBox.h"
#include "editor/GraphPreferences.h"
#include "editor/SchematicPrefs.h"
#include "editor/Shape.h"
#include "results/widgets/Graph.h"
#include "tests/support/MainWindowFixture.h"

#include <memory>
#include <optional>
#include <vector>

class PreferencesFixture : public MainWindowFixture
{
public:
    ~PreferencesFixture();
    // Shows the main window, waits for its first activation, then makes the other windows.
    void StartAll();
    // Loads an example and sweeps it into the results window as the given plot format.
    void RunExample(const std::string& example, int plotformat);

    TGraphwin graph;
    std::unique_ptr<TSchematicPrefs> schematicPrefs;
    std::unique_ptr<TGraphpreferences> graphPrefs;
    std::unique_ptr<TAboutBox> about;
};

// A swatch of a preference window by name; a missing one fails the test.
TShape* FindSwatch(const QWidget& window, const char* name);
// Presses the swatch and answers the colour chooser; gives the colours it was preset to.
std::vector<std::int32_t> PickColor(TShape* swatch, std::optional<TColor> answer);

// The colour shown in the middle of a widget.
TColor ShownColor(QWidget& widget);
TColor PixelColor(const QImage& image, int x, int y);

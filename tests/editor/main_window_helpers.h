#pragma once
// A main window in a folder of its own: the program folder (configuration)
// and the current folder are a fresh temporary directory.
#include "editor/Cctedit.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "simulation/SimulationRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

// Counts what a run tells the results window.
class CountingSink : public TSimulationSink
{
public:
    void SetFreqRange(double, double) override {}
    void SetTrace1Limits(double, double) override {}
    void SetTrace2Limits(double, double) override {}
    void StartPlot(int, int) override { ++plots; }
    void AddPoint(double, double, double, double, double, double, double) override { ++points; }
    void ClearMultiSweep() override { ++runs; }
    int plots = 0;
    int points = 0;
    int runs = 0;
};

// Serves events until done() holds; false after the timeout.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000);

class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    std::string Path(const std::string& name) const;
    std::string ConfigPath() const;
    // Copies an example schematic into the folder under another name.
    std::string CopyExample(const std::string& example, const std::string& name) const;
    // Creates the window (with the stand-in results window) and waits for its first activation.
    TDrawingEdit& Start(const QStringList& args = {});
    void SaveScreenshot(QWidget& window, const QString& name) const;

    QTemporaryDir dir;
    QString oldCurrent;
    std::unique_ptr<TDrawingEdit> window;
    QWidget results; // stands in for the results window
    CountingSink sink;
    bool terminated = false;
};

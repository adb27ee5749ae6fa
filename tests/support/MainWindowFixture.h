// A main window in a folder of its own: the program folder (configuration)
// and the current folder are a fresh temporary directory. Header only: the
// window tests link the editor, the support library does not.
#pragma once

#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/Startnotice.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/WaitFor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Triggers a menu item or button of the main window; a missing or disabled one fails the test.
inline void TriggerAction(const TDrawingEdit& window, const char* objectName)
{
    QAction* a = window.FindAction(objectName);
    ASSERT_NE(a, nullptr) << objectName;
    ASSERT_TRUE(a->isEnabled()) << objectName;
    a->trigger();
}

class MainWindowFixture
{
public:
    MainWindowFixture()
    {
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ResetEditorProgramState();
        ProgramDir = dir.path().toStdString() + "/";
        results.setWindowTitle("results");
    }
    ~MainWindowFixture()
    {
        window.reset();
        QDir::setCurrent(oldCurrent);
    }

    std::string Path(const std::string& name) const
    {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string ConfigPath() const { return Path("Tarvo99.cfg"); }
    // Copies an example schematic into the folder under another name.
    std::string CopyExample(const std::string& example, const std::string& name) const
    {
        const QString from = QString(TARVO_EXAMPLES) + "/" + QString::fromStdString(example);
        const QString to = QString::fromStdString(Path(name));
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(from, to)) << example;
        return to.toStdString();
    }
    // Creates the window (with the stand-in results window) and waits for its first activation.
    TDrawingEdit& Start(const QStringList& args = {})
    {
        window = std::make_unique<TDrawingEdit>();
        window->Terminate = [this] { terminated = true; };
        window->SetResultsWindow(&results, &sink);
        window->SetCommandLine(args);
        window->show();
        EXPECT_TRUE(WaitFor([this] { return window->FirstActivationDone(); }));
        return *window;
    }

    QTemporaryDir dir;
    QString oldCurrent;
    std::unique_ptr<TDrawingEdit> window;
    QWidget results; // stands in for the results window
    RecordingSink sink;
    bool terminated = false;
};

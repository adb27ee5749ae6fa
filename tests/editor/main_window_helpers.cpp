#include "main_window_helpers.h"

#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "editor/Startnotice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

MainWindowFixture::MainWindowFixture()
{
    oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The closing slash lets a file name be appended directly.
    ProgramDir = dir.path().toStdString() + "/";
    Environment = TenvironmentProps{};
    // A new schematic keeps these flags, and the document outlives a test.
    TheSchema.simulated = false;
    TheSchema.circleson = false;
    results.setWindowTitle("results");
}

MainWindowFixture::~MainWindowFixture()
{
    // Destroyed first by hand: results and sink are declared after window, so they would otherwise
    // die before the window that was given their addresses.
    window.reset();
    // Leaves the temporary folder before dir removes it.
    QDir::setCurrent(oldCurrent);
}

std::string MainWindowFixture::Path(const std::string& name) const
{
    return dir.filePath(QString::fromStdString(name)).toStdString();
}

std::string MainWindowFixture::ConfigPath() const
{
    return Path("Tarvo99.cfg");
}

std::string MainWindowFixture::CopyExample(const std::string& example, const std::string& name) const
{
    const QString from = QString(TARVO_EXAMPLES) + "/" + QString::fromStdString(example);
    const QString to = QString::fromStdString(Path(name));
    // QFile::copy() does not overwrite an existing file.
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to)) << example;
    return to.toStdString();
}

TDrawingEdit& MainWindowFixture::Start(const QStringList& args)
{
    window = std::make_unique<TDrawingEdit>();
    window->Terminate = [this] { terminated = true; };
    window->SetResultsWindow(&results, &sink);
    window->SetCommandLine(args);
    // Sink, command line and Terminate are set before this, because showing the window leads to
    // the activation that uses them.
    window->show();
    EXPECT_TRUE(WaitFor([this] { return window->FirstActivationDone(); }));
    return *window;
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // serving events.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void MainWindowFixture::SaveScreenshot(QWidget& w, const QString& name) const
{
#ifdef TARVO_ARTIFACTS
    QDir().mkpath(TARVO_ARTIFACTS);
    w.grab().save(QString(TARVO_ARTIFACTS) + "/" + name + ".png");
#else
    (void)w;
    (void)name;
#endif
}

#include "editor/Startnotice.h"

#include "platform/widgets/JpegImage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

std::string ProgramDir;
Tstartnotice* startnotice = nullptr;

Tstartnotice::Tstartnotice(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("startnotice");
    setFixedSize(ClientWidth, ClientHeight);
    // Loaded before FormCreate, which already lets the window paint.
    picture_ = LoadJpegFile(":/pictures/startnotice.jpg");
    // The first instance becomes the global one, and only that instance clears the pointer again.
    if (startnotice == nullptr)
        startnotice = this;
    FormCreate();
}

Tstartnotice::~Tstartnotice()
{
    if (startnotice == this)
        startnotice = nullptr;
}

void Tstartnotice::FormCreate()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    // The main event loop is not running yet, so pending paints are served here.
    QCoreApplication::processEvents();
    ProgramDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + '/').toStdString();
}

void Tstartnotice::FormClose()
{
    // A local loop serves paints and input meanwhile without spinning.
    QEventLoop wait;
    QTimer::singleShot(CloseMilliseconds, &wait, &QEventLoop::quit);
    wait.exec();
    hide();
}

void Tstartnotice::paintEvent(QPaintEvent*)
{
    PaintPicture(*this, picture_);
}

void Tstartnotice::closeEvent(QCloseEvent* event)
{
    // Refusing the event keeps Qt from hiding the window at once.
    event->ignore();
    FormClose();
}

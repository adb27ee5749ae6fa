/*
 * Shows help pages in a text browser that fills the window. Both public calls go through showPage,
 * which maps the request to a path, checks that the page exists and only then touches the browser.
 * A failed request changes nothing but the error text.
 */
#include "platform/widgets/HelpViewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpViewer::THelpViewer(const QString& pageRoot, QWidget* parent)
    : QWidget(parent, Qt::Window), root_(pageRoot), browser_(new QTextBrowser(this))
{
    setWindowTitle("Tarvo99 Help");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    resize(520, 440);
}

QString THelpViewer::PagePath(const QString& helpFile, const QString& topic) const
{
    // Only the base name of the help file counts, so a request can never
    // reach outside the page root.
    const QString book = QFileInfo(helpFile).completeBaseName().toLower();
    // With root ":/help", "Tarvo99.hlp" and "IdStarting" give ":/help/tarvo99/idstarting.html". A
    // dot or slash in the topic gives an empty path, which showPage reports as missing.
    QString page = topic.isEmpty() ? QStringLiteral("contents") : topic.toLower();
    for (const QChar c : page)
        if (!(c.isLetterOrNumber() || c == '_' || c == '-'))
            return {};
    return root_ + '/' + book + '/' + page + ".html";
}

bool THelpViewer::showPage(const QString& helpFile, const QString& topic)
{
    const QString path = PagePath(helpFile, topic);
    // The base name is tested separately because PagePath still builds a path when it is empty.
    if (path.isEmpty() || QFileInfo(helpFile).completeBaseName().isEmpty() || !QFileInfo::exists(path)) {
        error_ = topic.isEmpty()
                     ? QString("The help contents of \"%1\" are missing.").arg(helpFile)
                     : QString("The help topic \"%1\" of \"%2\" is missing.").arg(topic, helpFile);
        return false;
    }
    error_.clear();
    current_ = path;
    const QString dir = QFileInfo(path).path();
    browser_->setSearchPaths({dir});
    // The browser takes a URL, so the resource path ":/help/a.html" becomes "qrc:/help/a.html".
    browser_->setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
    return true;
}

bool THelpViewer::ShowContents(const QString& helpFile)
{
    return showPage(helpFile, {});
}

bool THelpViewer::ShowTopic(const QString& helpFile, const QString& topic)
{
    return showPage(helpFile, topic);
}

#pragma once
// The help viewer: a non-modal window showing HTML pages of our own. A help
// file name such as "tarvo99.hlp" names a folder of pages under the page root
// ("tarvo99/"); its contents page is "contents.html" and a topic "idstarting"
// is "idstarting.html".
#include <QString>
#include <QWidget>

class QTextBrowser;

class THelpViewer : public QWidget
{
    Q_OBJECT
public:
    // pageRoot is a folder or a resource path such as ":/help".
    explicit THelpViewer(const QString& pageRoot, QWidget* parent = nullptr);

    // Each returns false and leaves the window as it was when the page is
    // missing; ErrorText() then says which page.
    bool ShowContents(const QString& helpFile);
    bool ShowTopic(const QString& helpFile, const QString& topic);
    QString ErrorText() const { return error_; }
    // The page now shown, for tests.
    QString CurrentPage() const { return current_; }
    QTextBrowser* Browser() const { return browser_; }

    // The path a request maps to, whether or not it exists.
    QString PagePath(const QString& helpFile, const QString& topic) const;

private:
    bool showPage(const QString& helpFile, const QString& topic);

    QString root_;
    QString current_;
    QString error_;
    QTextBrowser* browser_;
};

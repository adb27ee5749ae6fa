// Answers the finder's boxes and dialogs in window tests and records what they showed.
#pragma once

#include "mixfinder/FinderDialogs.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class TestFinderHook : public TFinderDialogHook
{
public:
    TestFinderHook() { SetFinderDialogHook(this); }
    ~TestFinderHook() override { SetFinderDialogHook(nullptr); }

    QStringList messages;
    int printDialogs = 0;
    int fontDialogs = 0;
    // Confirm printing into this PDF file; empty cancels the dialog.
    QString printToPdf;
    // The font picked; nothing cancels the dialog.
    std::optional<QFont> fontAnswer;

    void Message(QWidget* parent, const QString& text) override;
    bool Print(QWidget* parent, QPrinter& printer) override;
    bool Font(QWidget* parent, QFont& font) override;
};

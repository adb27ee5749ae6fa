/*
 * Works out the PDF path for a print and keeps the paths chosen by hand, one slot per kind, tied
 * to a single document. Choose fills the slots and FileFor reads them, so a choice holds while
 * both get the same document string.
 */
#include "results/PrintFiles.h"

#include <QDir>
#include <QFileInfo>

TPrintFiles PrintFiles;

const char* PrintKindName(TPrintKind kind)
{
    switch (kind) {
    case TPrintKind::Schematic:
        return "schematic";
    case TPrintKind::Graph:
        return "graph";
    case TPrintKind::Table:
        return "table";
    }
    return "";
}

std::string DefaultPrintFile(const std::string& documentFile, TPrintKind kind)
{
    const QFileInfo info(QString::fromStdString(documentFile));
    // completeBaseName drops just the last suffix, so "amp.v2.ckt" gives "amp.v2-graph.pdf".
    const QString name = info.completeBaseName() + "-" + PrintKindName(kind) + ".pdf";
    return info.absoluteDir().filePath(name).toStdString();
}

std::string TPrintFiles::FileFor(const std::string& documentFile, TPrintKind kind) const
{
    const std::string& chosen = chosen_[static_cast<size_t>(kind)];
    if (documentFile == document_ && !chosen.empty())
        return chosen;
    return DefaultPrintFile(documentFile, kind);
}

void TPrintFiles::Choose(const std::string& documentFile, TPrintKind kind, const std::string& file)
{
    if (documentFile != document_) {
        document_ = documentFile;
        chosen_ = {};
    }
    // The default is kept as an empty slot, which FileFor reads as no choice.
    chosen_[static_cast<size_t>(kind)] = file == DefaultPrintFile(documentFile, kind) ? std::string() : file;
}

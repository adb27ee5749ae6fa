#include "results/PrintFiles.h"

#include <QDir>
#include <QFileInfo>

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
    const QString name = info.completeBaseName() + "-" + PrintKindName(kind) + ".pdf";
    return info.absoluteDir().filePath(name).toStdString();
}

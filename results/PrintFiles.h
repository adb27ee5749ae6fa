#pragma once

// The PDF file each print writes. A print is of the schematic, the graph or
// the data table, and each kind has a file of its own beside the document,
// so printing one never writes over another's file.

#include <string>

enum class TPrintKind
{
    Schematic,
    Graph,
    Table
};

// "schematic", "graph", "table".
const char* PrintKindName(TPrintKind kind);

// The document's name, a dash and the kind, with ".pdf", in the document's
// folder, as a full path: "/home/me/lowpass7-table.pdf".
std::string DefaultPrintFile(const std::string& documentFile, TPrintKind kind);

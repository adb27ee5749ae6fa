#pragma once

// The PDF file each print writes. A print is of the schematic, the graph or
// the data table, and each kind has a file of its own beside the document,
// so printing one never writes over another's file. A file chosen in the
// printer set-up holds for its kind until the document changes.

#include <array>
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

class TPrintFiles
{
public:
    // The chosen file of the kind while the document is the one it was
    // chosen for, else the default.
    std::string FileFor(const std::string& documentFile, TPrintKind kind) const;
    // A choice for the document; the default or an empty name is none.
    // Choices made for another document are forgotten.
    void Choose(const std::string& documentFile, TPrintKind kind, const std::string& file);

private:
    std::string document_;
    std::array<std::string, 3> chosen_;
};

// The program's one record of chosen files.
extern TPrintFiles PrintFiles;

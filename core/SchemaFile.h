// The schematic file (".cct"): a text of nested key=value blocks holding one whole document.
#pragma once

#include "core/Simdeclr.h"
#include "platform/Faults.h"

#include <functional>
#include <string>

// What the save takes from the results window, so the core needs no window.
class TResultsWindowState
{
public:
    virtual ~TResultsWindowState() = default;
    virtual int CursorPosition() const = 0;
    virtual bool CirclesOn() const = 0;
};

// The results window installs itself; without one the document's own values are saved.
void SetResultsWindowState(const TResultsWindowState* state);

// A file that is not a schematic, or a line that could not be read.
class SchematicFileError : public IoError
{
public:
    SchematicFileError(const std::string& text, const std::string& path);
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

// Writes the whole document; refreshes cursorpos and circleson first. The old file is
// replaced only when the write succeeded. Throws IoError.
void SaveSchemaFile(Tschema& schema, const std::string& fileName);

// Reads the file over a copy of the document and takes the result only when the whole
// file was read: blocks missing from the file and data-set slots it does not name keep
// their values. Throws IoError (SchematicFileError for damaged, cut or foreign files)
// and leaves the document as it was. True when the file held drawing data (a circuit,
// empty or not); a file of settings alone gives false.
bool LoadSchemaFile(Tschema& schema, const std::string& fileName);

// Opens the file as a new document: the blocks it lacks take a new document's values
// (as NewSchema and then LoadSchemaFile would give). The whole file is read first; only
// then does reset run, the caller's own reset of a new document, and the schema take
// the file. A file that cannot be read throws before reset, so nothing changes.
bool LoadSchemaFileAsNew(Tschema& schema, const std::string& fileName, const std::function<void()>& reset);

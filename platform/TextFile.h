#pragma once
// The program's text files: Windows-1252 bytes, CR LF written, CR LF or LF
// read. Writes replace the file atomically, so a failed save leaves the old
// file whole. Errors raise IoError with the file's path.
#include <QSaveFile>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

// Windows-1252 bytes <-> UTF-8. The five bytes the code page leaves undefined map to
// the matching C1 controls, so every byte string survives the round trip; a character
// the code page lacks becomes "?".
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);
QString Cp1252ToQString(std::string_view bytes);
std::string QStringToCp1252(const QString& text);

// Reads a whole file at once. Line ends are CR LF, LF or a lone CR; the reader
// hands out LF only, so a CR never becomes part of a value.
class TextFileReader
{
public:
    // path is UTF-8; throws IoError when the file cannot be read.
    explicit TextFileReader(const std::string& path);
    // Reads from memory, for tests and for text already loaded.
    static TextFileReader FromBytes(std::string_view bytes, std::string path = {});

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Next character, or false at the end.
    bool ReadChar(char& c);
    // The rest of the current line without its line end; moves to the next line.
    // At the end of the file it returns an empty text.
    std::string ReadLine();
    const std::string& Path() const { return path_; }

private:
    TextFileReader() = default;
    void SetText(std::string_view bytes);

    std::string text_;
    std::size_t pos_ = 0;
    std::string path_;
};

// Writes through QSaveFile: nothing is replaced until Commit succeeds. A writer
// destroyed without Commit leaves the old file as it was.
class TextFileWriter
{
public:
    // Throws IoError when the file cannot be created.
    explicit TextFileWriter(const std::string& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void Write(std::string_view bytes);
    // Writes the bytes followed by CR LF.
    void WriteLine(std::string_view bytes = {});
    // Throws IoError when the data could not be written or the file not replaced.
    void Commit();
    const std::string& Path() const { return path_; }

private:
    std::unique_ptr<QSaveFile> file_;
    std::string path_;
    bool failed_ = false;
};

// Whole-file helpers.
std::string ReadFileBytes(const std::string& path);
void WriteFileAtomically(const std::string& path, std::string_view bytes);

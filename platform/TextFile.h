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
    // The last line has no line end: the file was cut short inside it.
    bool EndsInsideALine() const { return !text_.empty() && text_.back() != '\n'; }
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

// The one way Tarvo99 writes a file: through QSaveFile, so nothing is replaced
// until Commit succeeds. A writer destroyed without Commit leaves the old file
// as it was. Every failure raises IoError with the system's reason, and the
// writer then keeps the old file.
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
    // Hands everything written so far to the system and checks that it took it all.
    void Flush();
    // Flushes, syncs and only then replaces the old file; throws IoError when any
    // byte did not reach the disk or the file could not be replaced.
    void Commit();
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }

private:
    [[noreturn]] void fail(const char* message, const std::string& reason);
    void writeOut();

    std::unique_ptr<QSaveFile> file_;
    std::string path_;
    std::string buffer_; // written by writeOut, where a short write still has its reason
};

// Whole-file helpers.
std::string ReadFileBytes(const std::string& path);
void WriteFileAtomically(const std::string& path, std::string_view bytes);

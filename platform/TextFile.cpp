/*
 * Converts between Windows-1252 bytes and Unicode, and reads and writes whole files with every
 * failure raised as IoError. A reader loads all bytes at once, normalises the line ends and then
 * walks the text with one position. A writer gathers bytes in a buffer, passes them to a QSaveFile
 * in large chunks, and replaces the target only in Commit. Once the writer fails or commits, its
 * file_ is null, and further writes throw.
 */
#include "platform/TextFile.h"

#include "platform/Faults.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Windows-1252 0x80..0x9F; the undefined bytes keep their C1 code points.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHighTable[b - 0x80];
    return b;
}

// The inverse of ByteToCodePoint: byte 0x93 reads table entry 19, and a match at entry 19 gives
// 0x80 + 19 = 0x93 again. Code points 0x80 to 0x9F must go through the table too, since only some
// of them stand for themselves.
char CodePointToByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

QString ToQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QString Cp1252ToQString(std::string_view bytes)
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // The cast to unsigned char matters where char is signed: a high byte would otherwise turn
    // negative and miss the table range.
    for (char c : bytes)
        out.append(QChar(static_cast<char16_t>(ByteToCodePoint(static_cast<unsigned char>(c)))));
    return out;
}

std::string QStringToCp1252(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // Goes by whole code points, so a character held as a surrogate pair becomes one "?" and not
    // two.
    for (char32_t cp : text.toUcs4())
        out.push_back(CodePointToByte(cp));
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    return Cp1252ToQString(bytes).toUtf8().toStdString();
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    return QStringToCp1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string ReadFileBytes(const std::string& path)
{
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw IoError("Cannot open file", path, file.errorString().toStdString());
    QByteArray data = file.readAll();
    // readAll has no error result of its own; without this check a read that broke off would pass
    // for a shorter file.
    if (file.error() != QFileDevice::NoError)
        throw IoError("Cannot read file", path, file.errorString().toStdString());
    return data.toStdString();
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    TextFileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

TextFileReader::TextFileReader(const std::string& path) : path_(path)
{
    SetText(ReadFileBytes(path));
}

TextFileReader TextFileReader::FromBytes(std::string_view bytes, std::string path)
{
    TextFileReader reader;
    reader.path_ = std::move(path);
    reader.SetText(bytes);
    return reader;
}

// Replaces the text and starts again at its beginning. "a\r\nb\rc\n" becomes "a\nb\nc\n"; the text
// never grows, so the reserve is enough.
void TextFileReader::SetText(std::string_view bytes)
{
    text_.clear();
    text_.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text_.push_back('\n');
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text_.push_back(bytes[i]);
        }
    }
    pos_ = 0;
}

bool TextFileReader::ReadChar(char& c)
{
    if (AtEnd())
        return false;
    c = text_[pos_++];
    return true;
}

// A blank line and the end of the file both give an empty string, so callers must ask AtEnd to
// tell them apart. pos_ never passes text_.size(), which keeps substr within its valid range.
std::string TextFileReader::ReadLine()
{
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos)
        end = text_.size();
    std::string line = text_.substr(pos_, end - pos_);
    pos_ = end < text_.size() ? end + 1 : end;
    return line;
}

namespace {

// Big enough that a schematic is written in a few system calls.
constexpr std::size_t kWriteChunk = 1 << 16;

} // namespace

TextFileWriter::TextFileWriter(const std::string& path)
    : file_(std::make_unique<QSaveFile>(ToQString(path))), path_(path)
{
    // Unbuffered: the writes below go straight to the system, so a failure
    // comes back at once with its reason instead of inside a later flush.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail("Cannot create file", file_->errorString().toStdString());
}

// After Commit or a failure file_ is null and nothing happens here. Otherwise the bytes still in
// buffer_ are dropped with the unfinished file.
TextFileWriter::~TextFileWriter()
{
    if (file_ && file_->isOpen())
        file_->cancelWriting();
}

void TextFileWriter::fail(const char* message, const std::string& reason)
{
    if (file_ && file_->isOpen())
        file_->cancelWriting();
    // Makes IsOpen false, so a later Write, Flush or Commit throws instead of continuing a broken
    // file. The reason is a string of its own and outlives the reset.
    file_.reset();
    buffer_.clear();
    throw IoError(message, path_, reason);
}

void TextFileWriter::writeOut()
{
    // A view into buffer_, which must stay unchanged until the loop ends.
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        // A short write (the file-size limit, a disk filling up) is tried again, so
        // that the next attempt fails with the system's reason.
        const qint64 n = file_->write(rest.data(), static_cast<qint64>(rest.size()));
        if (n <= 0)
            fail("Cannot write file", file_->errorString().toStdString());
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    buffer_.clear();
}

void TextFileWriter::Write(std::string_view bytes)
{
    if (!file_)
        throw IoError("Cannot write file", path_);
    buffer_.append(bytes);
    // Below 65536 bytes nothing reaches the file yet, so a disk error can surface in a later
    // Write, Flush or Commit than the one that supplied the bytes.
    if (buffer_.size() >= kWriteChunk)
        writeOut();
}

void TextFileWriter::WriteLine(std::string_view bytes)
{
    Write(bytes);
    Write("\r\n");
}

void TextFileWriter::Flush()
{
    if (!file_)
        throw IoError("Cannot write file", path_);
    writeOut();
}

void TextFileWriter::Commit()
{
    // The order matters: the buffer must be in the file before fsync, and the data on disk before
    // the old file is replaced. EINVAL is let through because fsync gives it for files that do not
    // support syncing.
    Flush();
    // Some file systems report a failed write only when the data reach the disk.
    if (::fsync(file_->handle()) != 0 && errno != EINVAL)
        fail("Cannot write file", std::strerror(errno));
    const bool committed = file_->commit();
    // Taken before the reset destroys the object that holds it.
    const std::string reason = file_->errorString().toStdString();
    file_.reset();
    if (!committed)
        throw IoError("Cannot write file", path_, reason);
}

#include "mixfinder/FinderConfig.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace {

constexpr qsizetype kFileSize = qsizetype{ConfigRecordCount} * ConfigRecordSize;

// Where record i starts in the file.
qsizetype recordStart(int i)
{
    return qsizetype{i} * ConfigRecordSize;
}

} // namespace

std::optional<TFinderConfig> ReadFinderConfig(const std::string& path)
{
    // A pipe or a device would block the start or never end; only a plain file
    // can have the size of a configuration.
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return std::nullopt;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.read(kFileSize + 1);
    if (data.size() != kFileSize)
        return std::nullopt;
    TFinderConfig records;
    for (int i = 0; i < ConfigRecordCount; ++i) {
        const char* rec = data.constData() + recordStart(i);
        const int len = static_cast<unsigned char>(rec[0]);
        records[i].assign(rec + 1, len);
    }
    return records;
}

bool WriteFinderConfig(const std::string& path, const TFinderConfig& records)
{
    QByteArray data(kFileSize, '\0');
    for (int i = 0; i < ConfigRecordCount; ++i) {
        const std::size_t len = std::min<std::size_t>(records[i].size(), ConfigRecordSize - 1);
        char* rec = data.data() + recordStart(i);
        rec[0] = static_cast<char>(static_cast<unsigned char>(len));
        std::copy_n(records[i].data(), len, rec + 1);
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The commit alone misses a failed last buffered write (a full disk, the
    // file-size limit) and would put a short file in place of the old one.
    if (file.write(data) != data.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

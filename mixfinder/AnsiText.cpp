/*
 * Converts between Windows-1252 bytes and QString, using a table for 0x80 to 0x9F and equal codes
 * elsewhere.
 */
#include "mixfinder/AnsiText.h"

namespace {

// 0x80..0x9F differ from Latin-1; 0 marks the five unassigned bytes.
const char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString AnsiToQString(const std::string& bytes)
{
    QString out;
    out.reserve(int(bytes.size()));
    // The bytes must be unsigned: as negative values they would miss the range test.
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b <= 0x9F)
            out += QChar(High[b - 0x80] ? High[b - 0x80] : char16_t(b));
        else
            out += QChar(char16_t(b));
    }
    return out;
}

std::string QStringToAnsi(const QString& text)
{
    std::string out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        // A character outside the 16-bit range is two QChars and so becomes two question marks.
        char byte = '?';
        // An unassigned byte survives the round trip: 0x81 reads as U+0081 and matches its zero
        // entry here.
        for (int i = 0; i < 32; ++i)
            if (High[i] == u || (High[i] == 0 && u == 0x80 + i))
                byte = char(0x80 + i);
        out += byte;
    }
    return out;
}

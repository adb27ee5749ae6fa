/*
 * Moves whole files between disk and strings in binary mode, so CR LF pairs survive unchanged, and
 * splits such text into lines.
 */
#include "tests/support/TestFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    EXPECT_TRUE(out.good()) << path;
}

std::vector<std::string> CrlfLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF: " << text.substr(at);
            break;
        }
        lines.push_back(text.substr(at, end - at));
        // Steps over both CR and LF: in "a\r\nb\r\n" the first end is 1, so the next line starts
        // at 3.
        at = end + 2;
    }
    return lines;
}

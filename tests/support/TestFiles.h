// Reading and writing test files byte for byte, without the program's own file code.
#pragma once

#include <string>
#include <vector>

// The file's bytes; empty when it cannot be read.
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);
// The lines of a text whose lines all end in CR LF; a rest without one fails the test.
std::vector<std::string> CrlfLines(const std::string& text);

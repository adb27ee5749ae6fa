// Shared by the fuzz targets of Tarvo99's readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A scratch file of this process: in /dev/shm where there is one, so that the
// saves' syncs cost no disk time.
const std::string& ScratchPath(const char* name);
// Writes the bytes to that file and returns its path.
const std::string& ScratchFile(const char* name, std::string_view bytes);

// Boxes are answered (Yes where asked, else OK) without a word on stderr, and the
// S-parameter question picks an answer from the input's last byte.
void QuietDialogs(const std::uint8_t* data, std::size_t size);

// A finding: the reason on stderr, then a crash libFuzzer records.
[[noreturn]] void Finding(const std::string& what);

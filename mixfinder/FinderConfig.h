// "vorpex.cfg": 19 records of 256 bytes, each a length byte and up to 255 Windows-1252 characters.
#pragma once

#include <array>
#include <optional>
#include <string>

inline constexpr const char* MixFinderConfigFile = "vorpex.cfg";
constexpr int ConfigRecordCount = 19;
constexpr int ConfigRecordSize = 256;

using TFinderConfig = std::array<std::string, ConfigRecordCount>;

// Nothing when the file is missing, unreadable, not a plain file or not exactly 19 records long.
std::optional<TFinderConfig> ReadFinderConfig(const std::string& path);
// Replaces the file atomically; false when that fails. Texts longer than 255 bytes are cut.
bool WriteFinderConfig(const std::string& path, const TFinderConfig& records);

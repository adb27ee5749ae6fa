// Reading and normalising the finder's frequency and order edits.
#pragma once

#include <cstdint>
#include <string>

class QLineEdit;

// Reads the edit's frequency and writes it back in normalised form ("3.2k" becomes " 3.2kHz").
double ReadFrequencyEdit(QLineEdit* edit, const std::string& unit);
// Reads the edit's order and writes it back as an ordinal ("2" becomes "2nd").
std::int16_t ReadOrderEdit(QLineEdit* edit);

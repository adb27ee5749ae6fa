// Measured S-parameter files (Touchstone-style and CITIfile text) read into
// a document data set.
#pragma once

#include "core/Simdeclr.h"

#include <string>

// What the user chose in the "S parameter File Error" question.
struct TSparamFileAnswer
{
    int unitIndex = 2;          // 0 Hz, 1 kHz, 2 MHz, 3 GHz, 4 THz; -1 when typed
    std::string typedUnit;      // the combo box text when no list entry is chosen
    bool magnitudeAngle = true; // else real/imaginary
};

// Asked when a Touchstone-style file names no frequency unit or data format.
// The window layer installs the real dialog; tests install a fake.
class TSparamFileQuestion
{
public:
    virtual ~TSparamFileQuestion() = default;
    // presetIndex: the list position to show (2, "MHz").
    virtual TSparamFileAnswer Ask(int presetIndex) = 0;
};

// Installs the question and returns the previous one (nullptr: none).
TSparamFileQuestion* SetSparamFileQuestion(TSparamFileQuestion* question);

// Fills the set from the file; the form is chosen from the first line. On a
// refused file (message shown; among them any value that is not finite after
// conversion) the set keeps its old data and false is returned. A file that
// cannot be read raises IoError, and a dB value beyond the double range (7000
// dB) raises FloatFault; the set is unchanged in both cases. fileName is UTF-8;
// the set's name becomes the bare file name.
bool ReadSParamFile(const std::string& fileName, T2pdatarray& set);
bool ReadSParamFile(const std::string& fileName, T2pdatarray& set, TSparamFileQuestion* question);

// Parsing helpers of the reader, on Windows-1252 bytes.
// Drops leading blanks and control characters from line and returns the text
// before the first blank; the line keeps that word.
std::string FirstWord(std::string& line);
// Drops leading blanks and control characters and removes and returns the text
// before the first blank (case as it stands); empty, line unchanged, when no
// blank is left.
std::string NextToken(std::string& line);
// Optional sign, digits with an optional point, optional exponent; nothing else.
bool IsDecimalNumber(const std::string& token);

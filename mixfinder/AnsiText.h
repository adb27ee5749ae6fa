// Windows-1252 bytes <-> QString for the finder's configuration file.
#pragma once

#include <QString>
#include <string>

QString AnsiToQString(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string QStringToAnsi(const QString& text);

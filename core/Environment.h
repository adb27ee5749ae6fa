// The configuration: one static record, kept in "Tarvo99.cfg".
#pragma once

#include <cstdint>
#include <string>

using TColor = std::int32_t; // 0x00BBGGRR

struct TWindowPos
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct TenvironmentProps
{
    std::string filename; // UTF-8 path of the current schematic, kept whole
    std::int32_t numpoints = 0;
    double mindB = 0;
    double maxdB = 0;
    double lowfreq = 0;
    double highfreq = 0;
    bool autoopen = false;
    bool chainshorts = false;
    bool rememberlastcomp = false;
    bool gridon = false;
    TColor papercolor = 0;
    TColor selectedcompcolor = 0;
    TColor compcolor = 0;
    TColor selectedcomptextcolor = 0;
    TColor comptextcolor = 0;
    TColor selectedwirecolor = 0;
    TColor wirecolor = 0;
    TColor selectedportcolor = 0;
    TColor portcolor = 0;
    TColor gndcolor = 0;
    TColor selectedgndcolor = 0;
    TColor trace1color = 0;
    TColor trace2color = 0;
    TColor majoraxiscolor = 0;
    TColor minoraxiscolor = 0;
    TColor graphbackgroundcolor = 0;
    TColor griddotscolor = 0;
    TColor printerpapercolor = 0;
    TColor printercompcolor = 0;
    TColor printercomptextcolor = 0;
    TColor printerwirecolor = 0;
    TColor printerportcolor = 0;
    TColor printergndcolor = 0;
    TColor printertrace1color = 0;
    TColor printertrace2color = 0;
    TColor printermajoraxiscolor = 0;
    TColor printerminoraxiscolor = 0;
    TColor printergraphbackgroundcolor = 0;
    TWindowPos schemawinpos;
    std::string schemawinstat; // "wsNormal", "wsMaximized" or "wsMinimized"
    TWindowPos graphwinpos;
    std::string graphwinstat;
};

extern TenvironmentProps Environment;

inline constexpr const char* EnvironmentFileName = "Tarvo99.cfg";

// The start-up defaults; filename and chainshorts keep what they hold.
void SetEnvironmentDefaults(TenvironmentProps& env);

// Where the configuration is written: the program folder when it is writable,
// else the per-user configuration folder.
std::string EnvironmentFilePath(const std::string& programDir);
// Where it is read: where it is written once a file is there; a file in a
// read-only program folder is read until the per-user one exists.
std::string EnvironmentReadPath(const std::string& programDir);

// Both throw IoError; a failed save leaves the old file whole.
void SaveEnvironment(const TenvironmentProps& env, const std::string& path);
void LoadEnvironment(TenvironmentProps& env, const std::string& path);

#pragma once
// The platform's process-wide state as a program starts with it: the random
// source unseeded. The hooks (message boxes, file and colour choosers, the
// hook failure reporter) stay: the program entry or the test main installs
// them for the whole process.
void ResetPlatformGlobals();

// Program start of the finder: its four windows and the event loop.
#pragma once

int MixFinderEntry(int argc, char** argv);

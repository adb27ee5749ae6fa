/*
 * Shows an exception's what() text in an error box with OK.
 */
#include "platform/GuardedHandler.h"

void ShowStandardErrorBox(const std::exception& e)
{
    ShowMessageBox(e.what(), MsgSymbol::Error, MsgButtons::Ok);
}

/*
 * Both boxes offer only OK, so the answer ShowMessageBox returns is dropped.
 */
#include "platform/GuardedHandler.h"

void ShowStandardErrorBox(const std::exception& e)
{
    ShowMessageBox(e.what(), MsgSymbol::Error, MsgButtons::Ok);
}

void ShowUnknownErrorBox()
{
    ShowMessageBox(kUnknownErrorText, MsgSymbol::Error, MsgButtons::Ok);
}

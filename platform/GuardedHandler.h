#pragma once
// The event-handler boundary: a fault or file error ends the command with the
// standard error box, and no exception reaches the Qt event loop.
#include "platform/Faults.h"
#include "platform/MessageBox.h"

#include <exception>
#include <type_traits>
#include <utility>

// Text of the standard error box for an exception that carries none.
inline constexpr const char* kUnknownErrorText = "The command ended with an unknown error";

// Shows the standard error box for the exception being handled.
void ShowStandardErrorBox(const std::exception& e);
void ShowUnknownErrorBox();

// Runs one handler; returns false when it ended with an error box. Faults and
// file errors are the expected ones; anything else ends the command the same way.
template <class F> bool GuardedHandler(F&& handler)
{
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const std::exception& e) {
        ShowStandardErrorBox(e);
    } catch (...) {
        ShowUnknownErrorBox();
    }
    return false;
}

// Calls the handler with the signal's arguments, or with none: a signal may
// carry more arguments than the handler takes (clicked(bool)).
template <class F, class... A> void CallHandler(F& handler, A&&... args)
{
    if constexpr (std::is_invocable_v<F&, A...>)
        handler(std::forward<A>(args)...);
    else
        handler();
}

// Wraps a handler for connect(): connect(button, &QPushButton::clicked, this, Guarded([this] { ... }));
template <class F> auto Guarded(F handler)
{
    return [handler = std::move(handler)](auto&&... args) mutable {
        GuardedHandler([&] { CallHandler(handler, std::forward<decltype(args)>(args)...); });
    };
}

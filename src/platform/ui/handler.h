#pragma once

#include "messages.h"

#include <functional>

/// Runs an event handler. What it throws ends in the error box, and never in Qt's event loop.
template <class Handler>
void guarded(const Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error);
    }
}

/// The one way to connect a handler: a method of `receiver`, or a function, without arguments.
template <class Sender, class Signal, class Receiver, class Handler>
void on(const Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    QObject::connect(sender, signal, receiver, [=] {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            guarded(std::bind_front(handler, receiver));
        else
            guarded(handler);
    });
}

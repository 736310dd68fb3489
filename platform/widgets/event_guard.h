#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

// Runs a step whose errors must not unwind through Qt's own code (a focus change in progress, a
// signal being emitted; Qt's frames would leave their state and copies behind): an escaping
// exception goes straight to the application's handler.
void RunGuarded(QObject *sender, const std::function<void()> &step);

// The handler with the signal's arguments, or without where it takes none. A function of its
// own, as clang 14 does not discard the branch not taken inside the nested lambda below.
template <typename Receiver, typename Handler, typename... Args>
void CallHandler(Receiver *receiver, const Handler &handler, const Args &...args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Receiver *, const Args &...>)
            std::invoke(handler, receiver, args...);
        else
            std::invoke(handler, receiver);
    } else if constexpr (std::is_invocable_v<const Handler &, const Args &...>) {
        handler(args...);
    } else {
        handler();
    }
}

// Connects a signal to a handler that runs guarded, its errors reported as the sender's (the
// receiver's once the sender has gone, as a queued call may outlive it). The handler takes the
// signal's arguments or none; given a receiver, it may be one of the receiver's member
// functions, and the connection ends with the receiver.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
    requires std::is_base_of_v<QObject, Receiver>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Receiver *receiver, Handler handler,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    const QPointer<QObject> source(sender);
    auto guarded = [source, receiver, handler](const auto &...args) {
        RunGuarded(source ? source.data() : receiver, [&] { CallHandler(receiver, handler, args...); });
    };
    return QObject::connect(sender, signal, receiver, std::move(guarded), type);
}

template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Handler handler)
{
    return connectGuarded(sender, signal, sender, std::move(handler));
}

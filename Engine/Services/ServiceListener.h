#pragma once

#include <functional>

#include "Engine/Services/Lifetime.h"

namespace zk {

// Base of the listeners the services call back. Services never keep a bare pointer to one past
// the call: they wrap each notice with NoticeFor, so a listener destroyed before its notice is
// delivered (its scene was replaced) simply misses it.
class ServiceListener {
public:
    virtual ~ServiceListener() = default;

    const Lifetime& lifetime() const { return lifetime_; }

private:
    Lifetime lifetime_;
};

// A notice calling `call(*listener)` if the listener still exists by then; empty for no listener.
template <typename Listener, typename Call>
std::function<void()> NoticeFor(Listener* listener, Call call) {
    if (!listener) return {};
    return listener->lifetime().Guard([listener, call = std::move(call)] { call(*listener); });
}

}  // namespace zk

#pragma once

#include <functional>
#include <memory>

namespace zk {

// Lets a deferred call find out whether the object it was meant for still exists: a notice may
// wait in a ServiceQueue while the scene that asked for it is replaced.
class Lifetime {
public:
    Lifetime() = default;
    // A copy belongs to a different object, so it gets a lifetime of its own.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // `call`, made to do nothing once the owner of this lifetime is destroyed.
    std::function<void()> Guard(std::function<void()> call) const {
        return [alive = std::weak_ptr<const void>(alive_), call = std::move(call)] {
            if (!alive.expired()) call();
        };
    }

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace zk

// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Listeners.h"

namespace kd72 {

Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    // Skipping a self-move keeps the listener. Otherwise the current listener is ended before the
    // other's place is taken over.
    if (this != &other) {
        unsubscribe();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::unsubscribe()
{
    // lock() comes back empty once the list is gone, and then nothing is removed.
    if (const std::shared_ptr<detail::ListenerRegistry> registry = registry_.lock())
        registry->remove(id_);
    registry_.reset();
}

}  // namespace kd72

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kd72 {

namespace detail {

// What a Subscription reaches back to: the shared list of one Listeners.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;
    virtual void remove(std::uint64_t id) = 0;
};

}  // namespace detail

template <class... Args>
class Listeners;

// One listener's place in a Listeners list; the listener is removed when the
// subscription is destroyed or unsubscribe() is called. It may outlive the
// list it came from: ending it then does nothing. Empty when default-made or
// moved from.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { unsubscribe(); }

    void unsubscribe();

private:
    template <class... Args>
    friend class Listeners;
    Subscription(std::weak_ptr<detail::ListenerRegistry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id)
    {
    }

    std::weak_ptr<detail::ListenerRegistry> registry_;
    std::uint64_t id_ = 0;
};

// Everyone who hears of one kind of change of a model. notify() calls the
// listeners in the order they subscribed.
//
// A listener removed during a notice is not called after its removal, and its
// callback is kept until the notice is over, so a listener may end its own
// subscription. A listener added during a notice hears the next one. A
// listener must not destroy the model it listens to.
//
// Listeners belong to the object they subscribed to, not to its value: a copy
// starts with none, and assigning to a model keeps its listeners.
// Subscribing, notifying and unsubscribing happen on the model's thread.
template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    // Assigning keeps our own listeners: there is nothing to copy.
    Listeners& operator=(const Listeners&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Listeners() = default;

    Subscription subscribe(Callback callback)
    {
        if (!state_)
            state_ = std::make_shared<State>();
        const std::uint64_t id = ++state_->lastId;
        state_->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(callback)}));
        return Subscription(state_, id);
    }

    void notify(const Args&... args)
    {
        if (!state_)
            return;
        State& state = *state_;
        const NoticeScope scope(state);
        // Entries live on the heap, so one added by a listener leaves the one
        // being called where it is.
        const std::size_t count = state.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = *state.entries[i];
            if (entry.id != Removed)
                entry.callback(args...);
        }
    }

private:
    static constexpr std::uint64_t Removed = 0;

    struct Entry {
        std::uint64_t id;
        Callback callback;
    };

    struct State : detail::ListenerRegistry {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t lastId = 0;
        int noticesRunning = 0;
        bool removedDuringNotice = false;

        void remove(std::uint64_t id) override
        {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id != id)
                    continue;
                if (noticesRunning > 0) {
                    (*it)->id = Removed;
                    removedDuringNotice = true;
                    return;
                }
                // Out of the list before its callback goes: destroying that may
                // end another subscription.
                const std::unique_ptr<Entry> ended = std::move(*it);
                entries.erase(it);
                return;
            }
        }

        void dropRemoved()
        {
            if (!std::exchange(removedDuringNotice, false))
                return;
            std::vector<std::unique_ptr<Entry>> kept;
            std::vector<std::unique_ptr<Entry>> ended;
            for (std::unique_ptr<Entry>& entry : entries)
                (entry->id == Removed ? ended : kept).push_back(std::move(entry));
            entries = std::move(kept);
        }
    };

    // Counts a running notice; the last one to end drops the entries removed meanwhile.
    class NoticeScope {
    public:
        explicit NoticeScope(State& state) : state_(state) { ++state_.noticesRunning; }
        ~NoticeScope()
        {
            if (--state_.noticesRunning == 0)
                state_.dropRemoved();
        }
        NoticeScope(const NoticeScope&) = delete;
        NoticeScope& operator=(const NoticeScope&) = delete;

    private:
        State& state_;
    };

    std::shared_ptr<State> state_;
};

}  // namespace kd72

#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace lf {

// A multicast callback. It starts with one handler that does nothing, so raising it
// is always safe. Handlers run in subscription order.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::size_t;

    Event() {
        Add([](Args...) {});
    }

    Token Add(Handler handler) {
        handlers_.push_back({nextToken_, std::move(handler)});
        return nextToken_++;
    }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const Slot& slot) { return slot.token == token; });
    }
    Token operator+=(Handler handler) { return Add(std::move(handler)); }
    void operator-=(Token token) { Remove(token); }

    // Handlers may subscribe or unsubscribe while the event is being raised; the
    // raise goes over the handlers subscribed when it began.
    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (const Slot& slot : snapshot) slot.handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t HandlerCount() const { return handlers_.size(); }

private:
    struct Slot {
        Token token;
        Handler handler;
    };
    std::vector<Slot> handlers_;
    Token nextToken_ = 0;
};

}  // namespace lf

#pragma once
// An advert's event: handlers that take the sending advert and the event's arguments.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class MobileAd;

template <class Args>
class AdEvent {
public:
    using Handler = std::function<void(MobileAd& sender, const Args& args)>;

    int Subscribe(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    AdEvent& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    // A copy to call from, so a handler may subscribe, unsubscribe or destroy the sender.
    std::vector<Handler> Snapshot() const {
        std::vector<Handler> out;
        out.reserve(handlers_.size());
        for (const auto& e : handlers_) out.push_back(e.fn);
        return out;
    }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace engine

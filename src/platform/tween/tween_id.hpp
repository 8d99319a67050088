#pragma once
// What a tween is known by, for Kill and IsTweening: a text, a number, or nothing.
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class TweenId {
public:
    enum class Kind { None, Int, String };

    TweenId() = default;
    TweenId(int value) : kind_(Kind::Int), int_(value) {}
    TweenId(std::string_view text) : kind_(Kind::String), text_(text) {}
    TweenId(const char* text) : TweenId(std::string_view(text)) {}
    TweenId(std::string text) : kind_(Kind::String), text_(std::move(text)) {}

    Kind kind() const { return kind_; }
    bool IsNone() const { return kind_ == Kind::None; }
    int Int() const { return int_; }
    const std::string& String() const { return text_; }

    // Whether a query for `query` finds a tween known by this id. Texts only match texts and numbers
    // only numbers; no id matches nothing, so tweens without an id are never caught by a query.
    bool Matches(const TweenId& query) const {
        if (kind_ != query.kind_) return false;
        switch (kind_) {
            case Kind::None: return false;
            case Kind::Int: return int_ == query.int_;
            case Kind::String: return text_ == query.text_;
        }
        return false;
    }

    bool operator==(const TweenId& o) const {
        return kind_ == o.kind_ && (kind_ != Kind::Int || int_ == o.int_) &&
               (kind_ != Kind::String || text_ == o.text_);
    }

private:
    Kind kind_ = Kind::None;
    int int_ = 0;
    std::string text_;
};

}  // namespace engine

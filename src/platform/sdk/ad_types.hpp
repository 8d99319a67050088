#pragma once
// Plain values of the ads stand-in: sizes, positions, requests, errors and rewards.
#include <string>
#include <vector>

namespace engine {

// Banner size in density-independent pixels (160 dp = one inch).
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    constexpr bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

enum class AdKind { Banner, Interstitial, Rewarded };
const char* ToString(AdKind kind);

// What a load asks for; the stand-in serves every request alike, so an empty one is the norm.
struct AdRequest {
    std::vector<std::string> keywords;
    static AdRequest Empty() { return {}; }
};

enum class AdError { None, NetworkError, NoFill, InvalidRequest, InternalError, AlreadyShowing, NotReady };
const char* ToString(AdError error);

struct AdEventArgs {};

struct AdErrorEventArgs {
    AdError error = AdError::None;
    std::string message;
};

// What a rewarded video grants when watched to the end.
struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace engine

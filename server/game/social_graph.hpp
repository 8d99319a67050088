#pragma once
// Who a social network's access token belongs to, asked of the network itself: a link of a player to
// a social account takes the id the graph answers, never the one a caller names.
#include <memory>
#include <string>

namespace marblix_service {

struct SocialViewer {
    enum class Kind { Known, Refused, Unreachable };
    Kind kind = Kind::Unreachable;
    std::string id;  // the account's id when Known
};

class SocialGraph {
public:
    virtual ~SocialGraph() = default;
    // Safe to call from many request threads at once; ends within the graph's time bound.
    virtual SocialViewer Viewer(const std::string& accessToken) = 0;
};

// The development graph's rule, in this process: the token is the player's social id.
std::unique_ptr<SocialGraph> DevSocialGraph();

// A graph over HTTP at `baseUrl` (ending in "/"): GET {baseUrl}me?fields=id&access_token=...,
// answered {"id": ...}. A refusal (an HTTP 4xx) is Refused; no answer within `timeoutMs`, a 5xx or
// an answer without an id is Unreachable.
std::unique_ptr<SocialGraph> HttpSocialGraph(std::string baseUrl, long timeoutMs = 5000);

}  // namespace marblix_service

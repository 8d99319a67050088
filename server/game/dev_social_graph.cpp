#include "game/social_graph.hpp"

#include "http/form_reader.hpp"

namespace marblix_service {

namespace {

class DevGraph final : public SocialGraph {
public:
    SocialViewer Viewer(const std::string& accessToken) override {
        if (!IsSocialId(accessToken)) return {SocialViewer::Kind::Refused, {}};
        return {SocialViewer::Kind::Known, accessToken};
    }
};

}  // namespace

std::unique_ptr<SocialGraph> DevSocialGraph() { return std::make_unique<DevGraph>(); }

}  // namespace marblix_service

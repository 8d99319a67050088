/*
 * Gives advert kinds and errors the wording used in logs and in messages to listeners. Neither
 * switch has a default case, so a compiler can warn about an enumerator left out; the return after
 * each switch catches values outside the enum.
 */
#include "platform/sdk/ad_types.hpp"

namespace engine {

const char* ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded video";
    }
    return "advert";
}

const char* ToString(AdError error) {
    switch (error) {
        case AdError::None: return "no error";
        case AdError::NetworkError: return "Network error";
        case AdError::NoFill: return "No fill";
        case AdError::InvalidRequest: return "Invalid request";
        case AdError::InternalError: return "Internal error";
        case AdError::AlreadyShowing: return "Another advert is showing";
        case AdError::NotReady: return "Advert not ready";
    }
    return "unknown error";
}

}  // namespace engine

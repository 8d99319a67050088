#pragma once
// Base of the per-popup parameter records; used like DialogParams.
#include <memory>

namespace marblix {

struct PopupParams {
    virtual ~PopupParams() = default;
};
using PopupParamsPtr = std::shared_ptr<PopupParams>;

}  // namespace marblix

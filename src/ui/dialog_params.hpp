#pragma once
// Base of the per-dialog parameter records. A dialog that expects parameters casts to its own
// record type (std::dynamic_pointer_cast) and may keep the shared pointer as long as it needs it.
#include <memory>

namespace marblix {

struct DialogParams {
    virtual ~DialogParams() = default;
};
using DialogParamsPtr = std::shared_ptr<DialogParams>;

}  // namespace marblix

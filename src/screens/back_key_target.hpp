#pragma once
// A dialog that knows what the back key (Escape on the desktop) means for it.
namespace marblix {

class BackKeyTarget {
public:
    virtual ~BackKeyTarget() = default;
    virtual void OnBackKey() = 0;
};

}  // namespace marblix

#pragma once
// What a lookup answers: the live object, or none. Using it says which: `if (auto m = lookup())
// m->...` reads it where it is there; reaching through an empty one (`->`, `*`) is the caller's fault
// and stops the program with the type's name rather than dereferencing null. Kept as a handle
// (`engine::Handle<T>`), it empties when the object goes.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/handle.hpp"

namespace marblix {

template <class T>
std::string ShortTypeName();

template <class T>
class Maybe {
public:
    Maybe() = default;
    Maybe(std::nullptr_t) {}
    explicit Maybe(T* found) : _found(found) {}

    explicit operator bool() const { return _found != nullptr; }
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    // The pointer, null when there is none: for a caller that passes "maybe none" on.
    T* OrNull() const { return _found; }
    operator engine::Handle<T>() const { return engine::Handle<T>(_found); }

    friend bool operator==(const Maybe& a, const T* b) { return a._found == b; }
    friend bool operator==(const Maybe& a, std::nullptr_t) { return a._found == nullptr; }

private:
    T& Checked() const {
        if (!_found) {
            std::fprintf(stderr, "[F] %s used where there is none\n", ShortTypeName<T>().c_str());
            std::abort();
        }
        return *_found;
    }
    T* _found = nullptr;
};

}  // namespace marblix

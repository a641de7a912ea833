#pragma once

#include <functional>
#include <memory>

namespace packer {

template <class T>
using Owned = std::unique_ptr<T, std::function<void(T*)>>;

/// Ties an object of a C library to the function that frees it.
template <class T, class Free>
Owned<T> own(T* object, Free free) {
    return Owned<T>(object, free);
}

}  // namespace packer

#pragma once

#include <string>

namespace engine {

/// A system library that is opened when it is first needed rather than when the program starts, for
/// one that pulls in many others and is not wanted for the first frame. Closing is left to the end of
/// the process.
class SharedLibrary {
public:
    /// `soname` as the dynamic loader knows it, such as "libcurl.so.4".
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    /// Why the library or a symbol could not be had; empty while all is well.
    const std::string& error() const { return error_; }

    /// Points `function` at the library's symbol `name`. False, and null, when the library or the
    /// symbol is missing, which `error` then tells.
    template <class Function>
    bool bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(find(name));
        return function != nullptr;
    }

private:
    void* find(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine

/*
 * Opens the library in the constructor and looks symbols up on request.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
}

void* SharedLibrary::find(const char* name) {
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    // The first failure is kept, so later missing symbols do not overwrite it.
    if (!symbol && error_.empty()) error_ = std::string("no symbol ") + name;
    return symbol;
}

}  // namespace engine

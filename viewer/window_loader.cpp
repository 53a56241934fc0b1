#include "viewer/window_loader.h"

#include <dlfcn.h>

#include <string>

namespace zenthor::viewer {

namespace {

// The folder (with its final "/") of the file this code was loaded from;
// empty when it cannot be told.
std::string OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&LoadWindowModule), &info) == 0 || info.dli_fname == nullptr) return {};
  const std::string file = info.dli_fname;
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

const WindowModule* LoadWindowModule(const Tracer& trace) {
  const std::string folder = OwnFolder();
  if (folder.empty()) {
    trace("window module: own folder unknown");
    return nullptr;
  }
  // Never unloaded: the toolkit registers handlers that outlive a call.
  void* handle = dlopen((folder + kWindowModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* error = dlerror();
    trace(std::string("window module not loaded: ") + (error != nullptr ? error : "?"));
    return nullptr;
  }
  const auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(handle, kWindowModuleEntry));
  const WindowModule* module = entry != nullptr ? entry() : nullptr;
  if (module == nullptr) trace("window module without its entry");
  return module;
}

}  // namespace zenthor::viewer

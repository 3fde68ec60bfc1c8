// Loading the Qt dialogs module with dlopen and binding its C entry points.
#include "platform/x11/qt_module_loader.h"

#include <dlfcn.h>

namespace wrenly::x11 {

namespace {

template <typename Fn>
Fn Symbol(void* module, const char* name) {
  return reinterpret_cast<Fn>(dlsym(module, name));
}

}  // namespace

QtModuleLoader::~QtModuleLoader() {
  if (shutdown_ != nullptr) shutdown_();
}

bool QtModuleLoader::Load() {
  if (tried_) return loaded();
  tried_ = true;
  const std::string path = programFolder_ + qt::kModuleFileName;
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* error = dlerror();
    why_ = error != nullptr ? error : "cannot load " + path;
    return false;
  }
  if (!Bind(module)) {
    // Never closed: a module that has started Qt's libraries cannot be unloaded, and one that
    // has not costs nothing while it stays.
    messageBox_ = nullptr;
    processEvents_ = nullptr;
    shutdown_ = nullptr;
    return false;
  }
  return true;
}

bool QtModuleLoader::Bind(void* module) {
  const auto version = Symbol<qt::InterfaceVersionFn>(module, qt::kInterfaceVersionSymbol);
  if (version == nullptr || version() != qt::kInterfaceVersion) {
    why_ = programFolder_ + qt::kModuleFileName + " belongs to another build of the player";
    return false;
  }
  messageBox_ = Symbol<qt::MessageBoxFn>(module, qt::kMessageBoxSymbol);
  processEvents_ = Symbol<qt::ProcessEventsFn>(module, qt::kProcessEventsSymbol);
  lastError_ = Symbol<qt::LastErrorFn>(module, qt::kLastErrorSymbol);
  shutdown_ = Symbol<qt::ShutdownFn>(module, qt::kShutdownSymbol);
  if (messageBox_ && processEvents_ && lastError_ && shutdown_) return true;
  why_ = programFolder_ + qt::kModuleFileName + " lacks an entry point of the dialogs";
  return false;
}

}  // namespace wrenly::x11

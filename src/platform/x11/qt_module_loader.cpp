// Loading the Qt dialogs module with dlopen and checking its table of entry points.
#include "platform/x11/qt_module_loader.h"

#include <dlfcn.h>

namespace wrenly::x11 {

QtModuleLoader::~QtModuleLoader() {
  if (table_ != nullptr) table_->shutdown();
}

const qt::ModuleTable* QtModuleLoader::Load() {
  if (tried_) return table_;
  tried_ = true;
  void* module = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* error = dlerror();
    why_ = error != nullptr ? error : "cannot load " + path_;
    return nullptr;
  }
  // Never closed: a module that has started Qt's libraries cannot be unloaded, and one that has
  // not costs nothing while it stays.
  table_ = Bind(module);
  return table_;
}

const qt::ModuleTable* QtModuleLoader::Bind(void* module) {
  const auto tableOf = reinterpret_cast<qt::ModuleTableFn>(dlsym(module, qt::kTableSymbol));
  const qt::ModuleTable* table = tableOf != nullptr ? tableOf() : nullptr;
  if (table == nullptr || table->version != qt::kInterfaceVersion ||
      table->size != sizeof(qt::ModuleTable)) {
    why_ = path_ + " belongs to another build of the player";
    return nullptr;
  }
  return table;
}

}  // namespace wrenly::x11

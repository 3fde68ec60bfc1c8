// The Qt dialogs module, loaded from the program folder when the first dialog is needed, so that
// a run that shows nothing never loads Qt.
#pragma once

#include <string>
#include <utility>

#include "platform/qt_module.h"

namespace wrenly::x11 {

class QtModuleLoader {
 public:
  // `path`: the module as the kernel names it.
  explicit QtModuleLoader(std::string path) : path_(std::move(path)) {}
  // Ends Qt when it was started; the module itself stays loaded, as Qt cannot be unloaded.
  ~QtModuleLoader();
  QtModuleLoader(const QtModuleLoader&) = delete;
  QtModuleLoader& operator=(const QtModuleLoader&) = delete;

  // Loads the module at the first call and gives its table; nullptr when it cannot be loaded
  // (why() says why). A module that failed to load is not tried again.
  const qt::ModuleTable* Load();
  const std::string& why() const { return why_; }

  // Nothing before the module is loaded.
  void ProcessEvents() const {
    if (table_ != nullptr) table_->processEvents();
  }

 private:
  const qt::ModuleTable* Bind(void* module);

  std::string path_;
  bool tried_ = false;
  std::string why_;
  const qt::ModuleTable* table_ = nullptr;
};

}  // namespace wrenly::x11

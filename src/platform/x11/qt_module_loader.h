// The Qt dialogs module, loaded from the program folder when the first dialog is needed, so that
// a run that shows nothing never loads Qt.
#pragma once

#include <string>
#include <utility>

#include "platform/qt/qt_module.h"

namespace wrenly::x11 {

class QtModuleLoader {
 public:
  explicit QtModuleLoader(std::string programFolder) : programFolder_(std::move(programFolder)) {}
  // Ends Qt when it was started; the module itself stays loaded, as Qt cannot be unloaded.
  ~QtModuleLoader();
  QtModuleLoader(const QtModuleLoader&) = delete;
  QtModuleLoader& operator=(const QtModuleLoader&) = delete;

  // Loads the module at the first call; false when it cannot be loaded (why() says why). A
  // module that failed to load is not tried again.
  bool Load();
  bool loaded() const { return messageBox_ != nullptr; }
  const std::string& why() const { return why_; }

  // Only once loaded.
  int MessageBox(const char* text, const char* caption, unsigned flags) const {
    return messageBox_(text, caption, flags);
  }
  const char* LastError() const { return lastError_(); }
  // Nothing before the module is loaded.
  void ProcessEvents() const {
    if (processEvents_ != nullptr) processEvents_();
  }

 private:
  bool Bind(void* module);

  std::string programFolder_;
  bool tried_ = false;
  std::string why_;
  qt::MessageBoxFn messageBox_ = nullptr;
  qt::ProcessEventsFn processEvents_ = nullptr;
  qt::LastErrorFn lastError_ = nullptr;
  qt::ShutdownFn shutdown_ = nullptr;
};

}  // namespace wrenly::x11

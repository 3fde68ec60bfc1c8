// The single-instance lock on Windows: OpenMutexW and CreateMutexW.
#include "platform/win32/os/instance_lock_win32.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/os/wide_text.h"
#include "platform/win32/os/win32_files.h"

namespace wrenly::platform::win32 {

namespace {

class MutexLock : public InstanceLock {
 public:
  explicit MutexLock(HANDLE mutex) : mutex_(mutex) {}
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;
  ~MutexLock() override { CloseHandle(mutex_); }  // the last handle gone, the name is free

 private:
  HANDLE mutex_;
};

}  // namespace

bool MutexHeld(std::string_view name) {
  const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, WideFromSjis(name).c_str());
  if (mutex != nullptr) {
    CloseHandle(mutex);
    return true;
  }
  // A holder that runs with other rights still holds it.
  return GetLastError() == ERROR_ACCESS_DENIED;
}

// The handle is not inheritable, so a program the player starts cannot keep the lock alive after
// the player ends.
std::unique_ptr<InstanceLock> TakeMutex(std::string_view name) {
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, WideFromSjis(name).c_str());
  const DWORD error = GetLastError();
  if (mutex == nullptr) {
    std::fprintf(stderr, "wrenly: cannot use the lock %s: %s\n", std::string(name).c_str(),
                 SystemErrorText(error).c_str());
    return nullptr;
  }
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return nullptr;
  }
  return std::make_unique<MutexLock>(mutex);
}

}  // namespace wrenly::platform::win32

// Receivers are started beside the test program and read through their log files.
#include "wine_test_support.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/native_desktop.h"

namespace wrenly::platform::win32::test {

namespace {

constexpr auto kPatience = std::chrono::seconds(10);

std::wstring Wide(const std::string& utf8) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::wstring NewLogPath() {
  wchar_t folder[MAX_PATH] = {};
  wchar_t path[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"rcv", 0, path);
  return path;
}

}  // namespace

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TestDesktop::TestDesktop() {
  NoNativeDesktop absence;
  desktop = OpenNativeDesktop(system, absence);
}

Receiver::Receiver(const std::string& titleUtf8, const Rect& rect, COLORREF colour)
    : log_(NewLogPath()) {
  wchar_t hex[16];
  std::swprintf(hex, 16, L"%lx", static_cast<unsigned long>(colour));
  std::wstring line = L"\"" + ProgramFolder() + L"wine_receiver.exe\" \"" + log_ + L"\" \"" +
                      Wide(titleUtf8) + L"\" " + std::to_wstring(rect.left) + L" " +
                      std::to_wstring(rect.top) + L" " + std::to_wstring(rect.right - rect.left) +
                      L" " + std::to_wstring(rect.bottom - rect.top) + L" " + hex;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    return;
  }
  std::vector<std::string> ready;
  Eventually([&] { return !(ready = Lines("ready")).empty(); });
  if (ready.empty()) return;
  std::istringstream words(ready[0]);
  std::uintptr_t handle = 0;
  char comma = 0;
  words >> handle >> rect_.left >> comma >> rect_.top >> comma >> rect_.right >> comma >>
      rect_.bottom >> client_.x >> comma >> client_.y;
  window_ = reinterpret_cast<HWND>(handle);
}

Receiver::~Receiver() {
  Close();
  DeleteFileW(log_.c_str());
}

void Receiver::Close() {
  if (process_.hProcess == nullptr) return;
  TerminateProcess(process_.hProcess, 0);
  WaitForSingleObject(process_.hProcess, INFINITE);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  process_ = {};
  Eventually([&] { return !IsWindow(window_); });
}

std::vector<std::string> Receiver::Lines(const std::string& kind) const {
  std::vector<std::string> lines;
  std::ifstream log(log_.c_str());
  for (std::string line; std::getline(log, line);) {
    if (line.rfind(kind + " ", 0) == 0) lines.push_back(line.substr(kind.size() + 1));
  }
  return lines;
}

std::vector<std::string> Receiver::WaitLines(const std::string& kind, std::size_t count) const {
  std::vector<std::string> lines;
  Eventually([&] { return (lines = Lines(kind)).size() >= count; });
  return lines;
}

}  // namespace wrenly::platform::win32::test

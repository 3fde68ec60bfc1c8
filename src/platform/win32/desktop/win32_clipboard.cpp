// The clipboard through OpenClipboard, with a few tries while another program has it open.
#include "platform/win32/desktop/win32_clipboard.h"

#include <cstring>
#include <string>

#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

// Another program opens the clipboard for moments only; one that keeps it longer is given up.
constexpr std::uint32_t kOpenTries = 100;
constexpr std::uint32_t kOpenRetryMs = 10;

}  // namespace

Win32Clipboard::~Win32Clipboard() {
  if (owner_ != nullptr) DestroyWindow(owner_);
}

HWND Win32Clipboard::Owner() {
  if (owner_ == nullptr) {
    owner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  }
  return owner_;
}

bool Win32Clipboard::Open() {
  const HWND owner = Owner();
  for (std::uint32_t i = 0; i < kOpenTries; ++i) {
    if (OpenClipboard(owner)) return true;
    clock_.Sleep(kOpenRetryMs);
  }
  return false;
}

void Win32Clipboard::SetText(std::string_view text) {
  const std::wstring wide = WideFromSjis(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  if (!Open()) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
}

std::string Win32Clipboard::Text() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !Open()) return {};
  std::string text;
  if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(memory))) {
      const std::size_t units = GlobalSize(memory) / sizeof(wchar_t);
      text = SjisFromWide(std::wstring_view(wide, wcsnlen(wide, units)));
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace wrenly::platform::win32

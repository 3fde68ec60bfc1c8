// Looks at the Wine session from another process, for the end-to-end tests of the Windows build.
//
// wine_probe keys VK...     one line per virtual-key code: "<vk> down" or "<vk> up", as the
//                           asynchronous key state has it now
// wine_probe box CAPTION    the texts of the top-level window of that exact caption, one line
//                           per child window: "<class> <text>" in UTF-8; exit code 1 if none
// wine_probe clipboard      the clipboard's text in UTF-8; exit code 1 if it holds none
// wine_probe sleep MS FILE  waits MS milliseconds, then creates FILE (a program that runs a
//                           while and shows when it has ended)
// wine_probe hold-hotkey VK MODS   registers that hotkey (MOD_ flags), says "held" on standard
//                           output and keeps it until its standard input ends; exit code 1 if
//                           another program has it
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Utf8(const std::wstring& wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  wchar_t type[64] = {};
  GetClassNameW(child, type, 64);
  // WM_GETTEXT, not GetWindowTextW: across processes only the message reads what an edit
  // control holds now.
  // A window whose thread does not answer within a second reads as empty.
  DWORD_PTR length = 0;
  SendMessageTimeoutW(child, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(child, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 1000, &copied);
  text.resize(static_cast<std::size_t>(copied));
  std::printf("%s %s\n", Utf8(type).c_str(), Utf8(text).c_str());
  return TRUE;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  const std::wstring command = count > 1 ? args[1] : L"";
  if (command == L"keys") {
    for (int i = 2; i < count; ++i) {
      const int vk = static_cast<int>(std::wcstol(args[i], nullptr, 0));
      std::printf("%d %s\n", vk, (GetAsyncKeyState(vk) & 0x8000) != 0 ? "down" : "up");
    }
    return 0;
  }
  if (command == L"box" && count == 3) {
    const HWND box = FindWindowW(nullptr, args[2]);
    if (box == nullptr) return 1;
    EnumChildWindows(box, PrintChild, 0);
    return 0;
  }
  if (command == L"clipboard") {
    if (!OpenClipboard(nullptr)) return 1;
    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory != nullptr) {
      std::fputs(Utf8(static_cast<const wchar_t*>(GlobalLock(memory))).c_str(), stdout);
      GlobalUnlock(memory);
    }
    CloseClipboard();
    return memory != nullptr ? 0 : 1;
  }
  if (command == L"sleep" && count == 4) {
    Sleep(static_cast<DWORD>(std::wcstol(args[2], nullptr, 10)));
    const HANDLE file = CreateFileW(args[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    CloseHandle(file);
    return 0;
  }
  if (command == L"hold-hotkey" && count == 4) {
    const auto vk = static_cast<UINT>(std::wcstol(args[2], nullptr, 0));
    const auto modifiers = static_cast<UINT>(std::wcstol(args[3], nullptr, 0));
    if (!RegisterHotKey(nullptr, 1, modifiers, vk)) return 1;
    std::puts("held");
    std::fflush(stdout);
    char buffer[64];
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &got, nullptr) &&
           got != 0) {
    }
    UnregisterHotKey(nullptr, 1);
    return 0;
  }
  std::fputs(
      "usage: wine_probe keys VK... | box CAPTION | clipboard | sleep MS FILE | "
      "hold-hotkey VK MODS\n",
      stderr);
  return 2;
}

// A dialog template in memory (no resource compiler needed): a static prompt, an edit line, OK
// and Cancel, centred on the screen, in the system's dialog font.
#include "platform/win32/desktop/input_box_dialog.h"

#include <windows.h>

#include <vector>

#include "platform/dialogs.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr int kPromptId = 100;
constexpr int kLineId = 101;

// The template's words, each part aligned as the dialog manager reads it.
class Template {
 public:
  void Dialog(DWORD style, DWORD exStyle, WORD items, short width, short height,
              const std::wstring& title) {
    Align(4);
    DWORDs(style, exStyle);
    Word(items);
    Words({0, 0, static_cast<WORD>(width), static_cast<WORD>(height)});
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(title);
    Word(9);  // the font's points (DS_SETFONT)
    Text(L"MS Shell Dlg");
  }
  void Item(DWORD style, short x, short y, short width, short height, WORD id, WORD type,
            const std::wstring& title) {
    Align(4);
    DWORDs(style | WS_CHILD | WS_VISIBLE, 0);
    Words({static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(width),
           static_cast<WORD>(height), id, 0xFFFF, type});
    Text(title);
    Word(0);  // no creation data
  }
  const WORD* data() const { return words_.data(); }

 private:
  void Word(WORD w) { words_.push_back(w); }
  void Words(std::initializer_list<WORD> ws) { words_.insert(words_.end(), ws); }
  void DWORDs(DWORD a, DWORD b) { Words({LOWORD(a), HIWORD(a), LOWORD(b), HIWORD(b)}); }
  void Text(const std::wstring& text) {
    for (const wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }
  void Align(std::size_t bytes) {
    while ((words_.size() * sizeof(WORD)) % bytes != 0) Word(0);
  }
  std::vector<WORD> words_;
};

struct BoxState {
  std::wstring prompt;
  std::wstring line;  // the initial text, then what OK gave
  std::wstring lastFitting;
};

// A change that takes the line beyond the language's bytes is taken back.
void KeepWithinBytes(HWND dialog, BoxState& state) {
  const HWND edit = GetDlgItem(dialog, kLineId);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  if (SjisFromWide(text).size() <= kInputBoxBytes) {
    state.lastFitting = text;
    return;
  }
  SetWindowTextW(edit, state.lastFitting.c_str());
  const auto end = static_cast<LPARAM>(state.lastFitting.size());
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
  MessageBeep(MB_OK);
}

INT_PTR CALLBACK BoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      state = reinterpret_cast<BoxState*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetDlgItemTextW(dialog, kPromptId, state->prompt.c_str());
      SetDlgItemTextW(dialog, kLineId, state->line.c_str());
      state->lastFitting = state->line;
      const HWND edit = GetDlgItem(dialog, kLineId);
      SendMessageW(edit, EM_SETSEL, 0, -1);
      SetFocus(edit);
      SetForegroundWindow(dialog);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kLineId && HIWORD(wParam) == EN_CHANGE && state != nullptr) {
        KeepWithinBytes(dialog, *state);
        return TRUE;
      }
      if (LOWORD(wParam) == IDOK && state != nullptr) {
        state->line = state->lastFitting;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

InputBoxEnd RunInputBox(std::string_view caption, std::string_view prompt, std::string_view initial,
                        std::string& line) {
  Template form;
  form.Dialog(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
              WS_EX_TOPMOST, 4, 220, 66, WideFromSjis(caption));
  form.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 206, 24, kPromptId, kStaticClass, L"");
  form.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 32, 206, 12, kLineId, kEditClass, L"");
  form.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 106, 48, 50, 14, IDOK, kButtonClass, L"OK");
  form.Item(BS_PUSHBUTTON | WS_TABSTOP, 163, 48, 50, 14, IDCANCEL, kButtonClass, L"Cancel");
  BoxState state{WideFromSjis(prompt), WideFromSjis(initial), {}};
  const INT_PTR result = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(form.data()), nullptr,
      BoxProcedure, reinterpret_cast<LPARAM>(&state));
  switch (result) {
    case IDOK:
      line = SjisFromWide(state.line);
      return InputBoxEnd::Ok;
    case IDCANCEL:
      return InputBoxEnd::Cancel;
    case 0:
      return InputBoxEnd::Closed;
    default:
      return InputBoxEnd::NotShown;
  }
}

}  // namespace wrenly::platform::win32

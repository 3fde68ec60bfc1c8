// The keys whose names do not depend on the keyboard layout, as each program writes them.
#pragma once

#include <string_view>

namespace wrenly::keys {

struct FixedKeyName {
  std::size_t code;
  std::string_view player;
  std::string_view recorder;
};

// In code order. Both programs write the Windows and application keys in mixed case.
inline constexpr FixedKeyName kFixedKeyNames[] = {
    {1, "[LCLICK]", "[LClick]"},
    {2, "[RCLICK]", "[RClick]"},
    {3, "[BREAK]", "[Break]"},
    {4, "[MCLICK]", "[MClick]"},
    {8, "[BS]", "[BS]"},
    {9, "[TAB]", "[TAB]"},
    {12, "[CLEAR]", "[Clear]"},
    {13, "[RET]", "[RET]"},
    {16, "[SHIFT]", "[Shift]"},
    {17, "[CTRL]", "[Ctrl]"},
    {18, "[ALT]", "[Alt]"},
    {19, "[PAUSE]", "[Pause]"},
    {20, "[CAPS]", "[Caps]"},
    {21, "[KANA]", "[Kana]"},
    {22, "[ROMAJI]", "[Romaji]"},
    {23, "[ZENKAKU]", "[Zenkaku]"},
    {24, "[HIRAGANA]", "[Hiragana]"},
    {25, "[KANJI]", "[Kanji]"},
    {27, "[ESC]", "[ESC]"},
    {28, "[HENKAN]", "[Henkan]"},
    {29, "[MUHENKAN]", "[Muhenkan]"},
    {32, "[SPACE]", "[Space]"},
    {33, "[PAGEUP]", "[PageUp]"},
    {34, "[PAGEDOWN]", "[PageDown]"},
    {35, "[END]", "[End]"},
    {36, "[HOME]", "[Home]"},
    {37, "[LEFT]", "[Left]"},
    {38, "[UP]", "[Up]"},
    {39, "[RIGHT]", "[Right]"},
    {40, "[DOWN]", "[Down]"},
    {41, "[SELECT]", "[Select]"},
    {43, "[EXECUTE]", "[Execute]"},
    {44, "[PRINTSCREEN]", "[PrintScreen]"},
    {45, "[INS]", "[Ins]"},
    {46, "[DEL]", "[Del]"},
    {47, "[HELP]", "[Help]"},
    {91, "[Windows]", "[Windows]"},
    {92, "[Windows]", "[Windows]"},
    {93, "[Appli]", "[Appli]"},
    {96, "[NUM0]", "[NUM0]"},
    {97, "[NUM1]", "[NUM1]"},
    {98, "[NUM2]", "[NUM2]"},
    {99, "[NUM3]", "[NUM3]"},
    {100, "[NUM4]", "[NUM4]"},
    {101, "[NUM5]", "[NUM5]"},
    {102, "[NUM6]", "[NUM6]"},
    {103, "[NUM7]", "[NUM7]"},
    {104, "[NUM8]", "[NUM8]"},
    {105, "[NUM9]", "[NUM9]"},
    {106, "[NUM*]", "[NUM*]"},
    {107, "[NUM+]", "[NUM+]"},
    {108, "[SEPARATER]", "[SEPARATER]"},
    {109, "[NUM-]", "[NUM-]"},
    {110, "[NUM.]", "[NUM.]"},
    {111, "[NUM/]", "[NUM/]"},
    {112, "[F1]", "[F1]"},
    {113, "[F2]", "[F2]"},
    {114, "[F3]", "[F3]"},
    {115, "[F4]", "[F4]"},
    {116, "[F5]", "[F5]"},
    {117, "[F6]", "[F6]"},
    {118, "[F7]", "[F7]"},
    {119, "[F8]", "[F8]"},
    {120, "[F9]", "[F9]"},
    {121, "[F10]", "[F10]"},
    {122, "[F11]", "[F11]"},
    {123, "[F12]", "[F12]"},
    {144, "[NUMLOCK]", "[NumLock]"},
    {145, "[SCROLLLOCK]", "[ScrollLock]"},
};

}  // namespace wrenly::keys

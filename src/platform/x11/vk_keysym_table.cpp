// The tables behind the virtual-key codes of the X11 desktop (docs/x11-keys.md shows them).
#include "platform/x11/vk_keysym_table.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

namespace wrenly::x11 {

namespace {

constexpr FixedVk kFixedVks[] = {
    {0x03, {XK_Break, XK_Cancel}},
    {0x08, {XK_BackSpace}},
    {0x09, {XK_Tab, XK_ISO_Left_Tab}},
    {0x0C, {XK_Clear, XK_KP_Begin}},
    {0x0D, {XK_Return, XK_KP_Enter}},
    {0x10, {XK_Shift_L, XK_Shift_R}},
    {0x11, {XK_Control_L, XK_Control_R}},
    {0x12, {XK_Alt_L, XK_Alt_R, XK_Meta_L}},
    {0x13, {XK_Pause}},
    {0x14, {XK_Caps_Lock}},
    {0x15, {XK_Hiragana_Katakana, XK_Katakana, XK_Kana_Lock}},
    {0x16, {XK_Romaji}},
    {0x17, {XK_Zenkaku}},
    {0x18, {XK_Hiragana}},
    {0x19, {XK_Kanji, XK_Zenkaku_Hankaku}},
    {0x1B, {XK_Escape}},
    {0x1C, {XK_Henkan_Mode}},
    {0x1D, {XK_Muhenkan}},
    {0x20, {XK_space}},
    // Without Num Lock the keypad's keys are the navigation keys, on Windows as here.
    {0x21, {XK_Prior, XK_KP_Prior}},
    {0x22, {XK_Next, XK_KP_Next}},
    {0x23, {XK_End, XK_KP_End}},
    {0x24, {XK_Home, XK_KP_Home}},
    {0x25, {XK_Left, XK_KP_Left}},
    {0x26, {XK_Up, XK_KP_Up}},
    {0x27, {XK_Right, XK_KP_Right}},
    {0x28, {XK_Down, XK_KP_Down}},
    {0x29, {XK_Select}},
    {0x2B, {XK_Execute}},
    {0x2C, {XK_Print, XK_Sys_Req}},
    {0x2D, {XK_Insert, XK_KP_Insert}},
    {0x2E, {XK_Delete, XK_KP_Delete}},
    {0x2F, {XK_Help}},
    {0x5B, {XK_Super_L}},
    {0x5C, {XK_Super_R}},
    {0x5D, {XK_Menu}},
    {0x5F, {XF86XK_Sleep}},
    {0x60, {XK_KP_0}},
    {0x61, {XK_KP_1}},
    {0x62, {XK_KP_2}},
    {0x63, {XK_KP_3}},
    {0x64, {XK_KP_4}},
    {0x65, {XK_KP_5}},
    {0x66, {XK_KP_6}},
    {0x67, {XK_KP_7}},
    {0x68, {XK_KP_8}},
    {0x69, {XK_KP_9}},
    {0x6A, {XK_KP_Multiply}},
    {0x6B, {XK_KP_Add}},
    {0x6C, {XK_KP_Separator}},
    {0x6D, {XK_KP_Subtract}},
    {0x6E, {XK_KP_Decimal}},
    {0x6F, {XK_KP_Divide}},
    {0x70, {XK_F1}},
    {0x71, {XK_F2}},
    {0x72, {XK_F3}},
    {0x73, {XK_F4}},
    {0x74, {XK_F5}},
    {0x75, {XK_F6}},
    {0x76, {XK_F7}},
    {0x77, {XK_F8}},
    {0x78, {XK_F9}},
    {0x79, {XK_F10}},
    {0x7A, {XK_F11}},
    {0x7B, {XK_F12}},
    {0x7C, {XK_F13}},
    {0x7D, {XK_F14}},
    {0x7E, {XK_F15}},
    {0x7F, {XK_F16}},
    {0x80, {XK_F17}},
    {0x81, {XK_F18}},
    {0x82, {XK_F19}},
    {0x83, {XK_F20}},
    {0x84, {XK_F21}},
    {0x85, {XK_F22}},
    {0x86, {XK_F23}},
    {0x87, {XK_F24}},
    {0x90, {XK_Num_Lock}},
    {0x91, {XK_Scroll_Lock}},
    {0xA0, {XK_Shift_L}},
    {0xA1, {XK_Shift_R}},
    {0xA2, {XK_Control_L}},
    {0xA3, {XK_Control_R}},
    {0xA4, {XK_Alt_L, XK_Meta_L}},
    {0xA5, {XK_Alt_R, XK_ISO_Level3_Shift, XK_Meta_R}},
    {0xA6, {XF86XK_Back}},
    {0xA7, {XF86XK_Forward}},
    {0xA8, {XF86XK_Refresh}},
    {0xA9, {XF86XK_Stop}},
    {0xAA, {XF86XK_Search}},
    {0xAB, {XF86XK_Favorites}},
    {0xAC, {XF86XK_HomePage}},
    {0xAD, {XF86XK_AudioMute}},
    {0xAE, {XF86XK_AudioLowerVolume}},
    {0xAF, {XF86XK_AudioRaiseVolume}},
    {0xB0, {XF86XK_AudioNext}},
    {0xB1, {XF86XK_AudioPrev}},
    {0xB2, {XF86XK_AudioStop}},
    {0xB3, {XF86XK_AudioPlay}},
    {0xB4, {XF86XK_Mail}},
    {0xB5, {XF86XK_AudioMedia}},
    {0xB6, {XF86XK_MyComputer}},
    {0xB7, {XF86XK_Calculator}},
    {0xF0, {XK_Eisu_toggle}},  // the Japanese keyboard's Caps Lock key without Shift
};

constexpr OemVk kOemVks[] = {
    {0xBA, ":"}, {0xBB, "+"}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."},  {0xBF, "/"},
    {0xC0, "`"}, {0xDB, "["}, {0xDC, "|"}, {0xDD, "]"}, {0xDE, "'^"}, {0xE2, "\\<"},
};

constexpr std::uint8_t kSpareOemVks[] = {0xDB, 0xDC, 0xDD, 0xBA, 0xBB, 0xBC,
                                         0xBD, 0xBE, 0xBF, 0xC0, 0xDE, 0xE2};

// The letter and digit keys by their place on a US keyboard.
constexpr std::pair<std::string_view, char> kKeyPlaces[] = {
    {"AE01", '1'}, {"AE02", '2'}, {"AE03", '3'}, {"AE04", '4'}, {"AE05", '5'}, {"AE06", '6'},
    {"AE07", '7'}, {"AE08", '8'}, {"AE09", '9'}, {"AE10", '0'}, {"AD01", 'Q'}, {"AD02", 'W'},
    {"AD03", 'E'}, {"AD04", 'R'}, {"AD05", 'T'}, {"AD06", 'Y'}, {"AD07", 'U'}, {"AD08", 'I'},
    {"AD09", 'O'}, {"AD10", 'P'}, {"AC01", 'A'}, {"AC02", 'S'}, {"AC03", 'D'}, {"AC04", 'F'},
    {"AC05", 'G'}, {"AC06", 'H'}, {"AC07", 'J'}, {"AC08", 'K'}, {"AC09", 'L'}, {"AB01", 'Z'},
    {"AB02", 'X'}, {"AB03", 'C'}, {"AB04", 'V'}, {"AB05", 'B'}, {"AB06", 'N'}, {"AB07", 'M'},
};

// Linux numbers most keys of the main block by their set-1 scan codes (Escape 1 up to F12 88);
// these are the others, the extended keys sharing their codes with the keypad.
constexpr std::pair<std::uint16_t, std::uint8_t> kOtherLinuxKeys[] = {
    {85, 0x29},  {89, 0x73},  {92, 0x79},  {93, 0x70},  {94, 0x7B},  {96, 0x1C},  {97, 0x1D},
    {98, 0x35},  {99, 0x54},  {100, 0x38}, {102, 0x47}, {103, 0x48}, {104, 0x49}, {105, 0x4B},
    {106, 0x4D}, {107, 0x4F}, {108, 0x50}, {109, 0x51}, {110, 0x52}, {111, 0x53}, {119, 0x45},
    {124, 0x7D}, {125, 0x5B}, {126, 0x5C}, {127, 0x5D}, {183, 0x64}, {184, 0x65}, {185, 0x66},
    {186, 0x67}, {187, 0x68}, {188, 0x69}, {189, 0x6A}, {190, 0x6B}, {191, 0x6C}, {192, 0x6D},
    {193, 0x6E}, {194, 0x76},
};

constexpr unsigned kEvdevOffset = 8;
constexpr unsigned kLastPlainScanKey = 88;  // F12

}  // namespace

std::span<const FixedVk> FixedVks() { return kFixedVks; }

std::span<const OemVk> OemVks() { return kOemVks; }

std::span<const std::uint8_t> SpareOemVks() { return kSpareOemVks; }

std::uint8_t VkOfKeyPlace(std::string_view xkbName) {
  for (const auto& [name, vk] : kKeyPlaces) {
    if (name == xkbName) return static_cast<std::uint8_t>(vk);
  }
  return 0;
}

unsigned ScanCodeOfKeycode(unsigned keycode) {
  if (keycode <= kEvdevOffset) return 0;
  const unsigned linuxCode = keycode - kEvdevOffset;
  for (const auto& [code, scan] : kOtherLinuxKeys) {
    if (code == linuxCode) return scan;
  }
  return linuxCode <= kLastPlainScanKey ? linuxCode : 0;
}

}  // namespace wrenly::x11

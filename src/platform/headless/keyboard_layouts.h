// The simulated desktop's keyboards: the US 101-key and the Japanese 106/109-key layouts.
#pragma once

#include <memory>
#include <string_view>

#include "platform/keyboard.h"

namespace wrenly::headless {

// The layout a headless desktop uses unless told otherwise.
inline constexpr std::string_view kDefaultKeyboardLayout = "us";

// The layout named "us" or "jp" (in any letter case); null for any other name, so that the
// caller can report the name it was given.
std::unique_ptr<platform::KeyboardLayout> MakeKeyboardLayout(std::string_view name);

}  // namespace wrenly::headless

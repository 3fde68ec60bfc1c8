// The desktop script: a small text file of directives that sets up a headless desktop.
#pragma once

#include <string>
#include <string_view>

#include "platform/headless/headless_config.h"
#include "platform/system.h"

namespace wrenly::headless {

// Reads the directives of `text` into `config` (docs/headless-desktop.md lists them). Returns
// an empty text on success; otherwise "<source>:<line>: <what is wrong>" for the first faulty
// line, and `config` is left as it was. The files the script names (bitmaps to paint) are read
// through `system`; without one, such a directive is faulty.
std::string ParseDesktopScript(std::string_view text, HeadlessConfig& config,
                               std::string_view source = "desktop script",
                               platform::System* system = nullptr);

// The same for the script in a file (named in code page 932, read through the operating-system
// layer); the error names the file, also when it cannot be read.
std::string LoadDesktopScript(platform::System& system, const std::string& path,
                              HeadlessConfig& config);

}  // namespace wrenly::headless

// The headless desktop as the unit tests use it: trace lines collected in memory, dialogs that
// never wait for a person, the operating-system layer the player itself runs with.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/desktop_script.h"
#include "platform/headless/headless_desktop.h"
#include "platform/native_system.h"

namespace wrenly::test {

inline platform::System& TestSystem() {
  static const std::unique_ptr<platform::System> system = platform::MakeNativeSystem();
  return *system;
}

// A desktop set up by the desktop script `script`; every trace line it writes lands in `lines`.
inline std::unique_ptr<headless::HeadlessDesktop> MakeTestDesktop(
    std::vector<std::string>& lines, std::string_view script = "",
    headless::TraceEncoding encoding = headless::TraceEncoding::Utf8) {
  headless::HeadlessConfig config;
  EXPECT_EQ(headless::ParseDesktopScript(script, config, "desktop script", &TestSystem()), "");
  config.terminalDialogs = headless::TerminalDialogs::Never;
  config.trace.encoding = encoding;
  config.trace.sink = [&lines](std::string_view line) { lines.emplace_back(line); };
  std::string error;
  auto desktop = headless::HeadlessDesktop::Create(std::move(config), TestSystem(), error);
  EXPECT_EQ(error, "");
  return desktop;
}

}  // namespace wrenly::test

// The event by which the probe's INI writer (os_probe write-ini) tells that its first write is
// done, named after the file so that tests at the same time never share one.
#pragma once

#include <functional>
#include <string>

namespace wrenly::test {

inline std::wstring WritingEventName(const std::string& path) {
  return L"wrenly-probe-writing-" + std::to_wstring(std::hash<std::string>{}(path));
}

}  // namespace wrenly::test

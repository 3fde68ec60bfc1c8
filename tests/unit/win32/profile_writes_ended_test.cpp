// INI writes through the profile functions, ended at random moments by TerminateProcess: the file
// is always whole, every other key as it was and the written one with its old or its new value,
// and no temporary file of an ended writer is left once the file is written again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/win32/os/win32_profiles.h"
#include "temp_folder.h"
#include "writing_event.h"

namespace wrenly::platform::win32 {
namespace {

constexpr int kKeys = 300;
constexpr int kEnds = 25;

std::string Original() {
  std::string text = "[Settings]\r\ncounter=0\r\n";
  for (int n = 0; n < kKeys; ++n) {
    text += "key" + std::to_string(n) + "=value " + std::to_string(n) + " " + std::string(40, 'x') +
            "\r\n";
  }
  return text + "[Other]\r\nkept=yes\r\n";
}

// Empty when the file is whole: the original but for the counter's value, a number.
std::string Problem(const std::string& text) {
  const std::size_t at = text.find("counter=");
  if (at == std::string::npos) return "no counter";
  const std::size_t end = text.find("\r\n", at);
  const std::string value = text.substr(at + 8, end - at - 8);
  if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
    return "the counter is " + value;
  }
  std::string rest = text;
  rest.replace(at + 8, value.size(), "0");
  return rest == Original() ? "" : "torn: " + text.substr(0, 200);
}

// The probe writing the counter, started and waited for until its first write is done.
PROCESS_INFORMATION StartWriter(const std::string& ini, HANDLE writing) {
  const std::wstring program = test::ProbeProgram();
  std::wstring commandLine = L"\"" + program + L"\" write-ini \"" + WideFromSjis(ini) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ResetEvent(writing);
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    ADD_FAILURE() << "the probe did not start: " << GetLastError();
    return process;
  }
  const HANDLE either[] = {writing, process.hProcess};
  EXPECT_EQ(WaitForMultipleObjects(2, either, FALSE, 60000), WAIT_OBJECT_0)
      << "the probe ended or never wrote";
  return process;
}

TEST(ProfileWritesEnded, EachEndLeavesTheFileWholeAndALaterWriteNoTemporary) {
  const unsigned seed = std::random_device{}();
  std::printf("seed %u\n", seed);
  std::mt19937 chance(seed);
  test::TempFolder folder;
  folder.Write("t.ini", Original());
  const std::string ini = folder.Path("t.ini");
  const HANDLE writing = CreateEventW(nullptr, TRUE, FALSE, test::WritingEventName(ini).c_str());
  ASSERT_NE(writing, nullptr);
  for (int end = 1; end <= kEnds; ++end) {
    const PROCESS_INFORMATION process = StartWriter(ini, writing);
    if (process.hProcess == nullptr) break;
    Sleep(std::uniform_int_distribution<DWORD>(0, 40)(chance));  // a moment at random
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(Problem(folder.Read("t.ini")), "") << "end " << end << ", seed " << seed;
  }
  CloseHandle(writing);

  Win32Profiles profiles;
  ASSERT_TRUE(profiles.Write(ini, "Settings", "counter", "7").written);
  EXPECT_EQ(Problem(folder.Read("t.ini")), "");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Folder())) {
    if (entry.path().filename() != "t.ini") left.push_back(entry.path().filename().string());
  }
  EXPECT_TRUE(left.empty()) << left.front();
}

}  // namespace
}  // namespace wrenly::platform::win32

// The program folder of a copy of its own and of an installed copy, on a small tree of folders
// laid out as each kind of copy is.
#include "platform/posix/program_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "scoped_environment.h"
#include "temp_folder.h"

namespace wrenly::platform::posix {
namespace {

using wrenly::test::ScopedEnv;
using wrenly::test::TempFolder;

class ProgramFolderTest : public ::testing::Test {
 protected:
  // PREFIX/bin/ with the starter files in PREFIX/share/wrenly/ and the examples in
  // PREFIX/share/doc/wrenly/examples/, as an install lays them out.
  std::string Installed() {
    for (const char* path :
         {"prefix/bin", "prefix/share/wrenly", "prefix/share/doc/wrenly/examples"}) {
      std::filesystem::create_directories(tree.Path(path));
    }
    tree.Write("prefix/share/wrenly/Wrenly.INI", "[Options]\r\n");
    tree.Write("prefix/share/wrenly/Wrenly.MNU", ":starter\r\nx.mac\r\n");
    return tree.Path("prefix/bin/");
  }

  TempFolder tree;
  TempFolder home;
  // The home folder as the system gives it, without a closing "/".
  std::string homePath = std::filesystem::path(home.Folder()).parent_path().string();
  ScopedEnv homeVariable{"HOME", homePath.c_str()};
};

TEST_F(ProgramFolderTest, ACopyOfItsOwnKeepsItsFilesBesideTheProgram) {
  const std::string bin = Installed();
  tree.Write("prefix/bin/Wrenly.INI", "[Options]\r\n");
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(ProgramFolderOnDisk(bin), bin);
  EXPECT_FALSE(std::filesystem::exists(home.Path(".config")));
}

TEST_F(ProgramFolderTest, AFolderWithNeitherStaysTheProgramsOwn) {
  std::filesystem::create_directories(tree.Path("bare"));
  EXPECT_EQ(ProgramFolderOnDisk(tree.Path("bare/")), tree.Path("bare/"));
}

// Where the configuration lies: XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
TEST_F(ProgramFolderTest, AnInstalledCopyUsesTheUsersConfigurationFolder) {
  struct Case {
    std::optional<std::string> config;
    std::string expected;
  };
  const std::string bin = Installed();
  TempFolder config;
  for (const Case& c : {Case{std::nullopt, home.Path(".config/wrenly/")},
                        Case{"relative/config", home.Path(".config/wrenly/")},
                        Case{config.Path("xdg"), config.Path("xdg/wrenly/")}}) {
    ScopedEnv variable("XDG_CONFIG_HOME", c.config ? c.config->c_str() : nullptr);
    const std::string folder = ProgramFolderOnDisk(bin);
    EXPECT_EQ(folder, c.expected) << c.config.value_or("(unset)");
    std::ifstream copy(folder + "Wrenly.MNU", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}),
              tree.Read("prefix/share/wrenly/Wrenly.MNU"));
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "the folder is open to other users";
    EXPECT_EQ(std::filesystem::canonical(folder + "examples"),
              std::filesystem::canonical(tree.Path("prefix/share/doc/wrenly/examples")));
  }
}

// Also after an update of the starter files: the user's own file stays, a missing one comes.
TEST_F(ProgramFolderTest, TheUsersOwnFilesAreNeverReplaced) {
  const std::string bin = Installed();
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  const std::string folder = ProgramFolderOnDisk(bin);
  home.Write(".config/wrenly/Wrenly.MNU", ":mine\r\nmine.mac\r\n");
  std::filesystem::remove(folder + "Wrenly.INI");
  tree.Write("prefix/share/wrenly/Wrenly.MNU", ":updated\r\nx.mac\r\n");
  EXPECT_EQ(ProgramFolderOnDisk(bin), folder);
  EXPECT_EQ(home.Read(".config/wrenly/Wrenly.MNU"), ":mine\r\nmine.mac\r\n");
  EXPECT_EQ(home.Read(".config/wrenly/Wrenly.INI"), "[Options]\r\n");
}

}  // namespace
}  // namespace wrenly::platform::posix

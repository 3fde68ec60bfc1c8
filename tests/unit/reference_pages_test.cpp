// The language reference keeps up with the tables: a page for every command word, loader word
// and function, each titled with its word, and no page for a word the language does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "player/core/command_table.h"
#include "player/core/loader.h"
#include "player/expr/function_table.h"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = WRENLY_LANGUAGE_DOCS;

// The page's file name: the word in lower case, or a name in words for an operator.
std::string PageName(std::string_view word) {
  static const std::map<std::string_view, std::string_view> kOperators = {
      {"+", "plus"},          {"-", "minus"}, {"*", "times"},
      {"&", "concat"},        {"=", "equal"}, {"<>", "not-equal"},
      {">", "greater"},       {"<", "less"},  {">=", "greater-or-equal"},
      {"<=", "less-or-equal"}};
  if (auto found = kOperators.find(word); found != kOperators.end()) {
    return std::string(found->second) + ".md";
  }
  std::string name(word);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return name + ".md";
}

// The words whose pages a folder of the reference holds, by page name.
std::map<std::string, std::string> CommandPages() {
  std::map<std::string, std::string> pages;
  for (const auto& command : wrenly::core::AllCommands()) {
    pages.emplace(PageName(command.word), command.word);
  }
  for (std::string_view word : wrenly::core::LoaderWords()) {
    pages.emplace(PageName(word), word);
  }
  return pages;
}

std::map<std::string, std::string> FunctionPages() {
  std::map<std::string, std::string> pages;
  for (const auto& function : wrenly::expr::AllFunctions()) {
    pages.emplace(PageName(function.name), function.name);
  }
  return pages;
}

// The first line of a file without its line end; nullopt when the file cannot be read.
std::optional<std::string> FirstLine(const fs::path& page) {
  std::ifstream in(page, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

void ExpectEveryWordHasItsPage(const fs::path& folder,
                               const std::map<std::string, std::string>& pages) {
  for (const auto& [name, word] : pages) {
    const std::optional<std::string> title = FirstLine(folder / name);
    if (!title) {
      ADD_FAILURE() << word << " has no page: " << (folder / name).string() << " is missing";
      continue;
    }
    EXPECT_EQ(*title, "# " + word) << (folder / name).string() << " is not titled with its word";
  }
}

void ExpectEveryPageHasAWord(const fs::path& folder,
                             const std::map<std::string, std::string>& pages) {
  if (!fs::is_directory(folder)) return;  // its words are reported missing one by one
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".md") continue;
    const std::string name = entry.path().filename().string();
    const auto found = pages.find(name);
    EXPECT_NE(found, pages.end()) << entry.path().string()
                                  << " is the page of no word the language has";
    if (found == pages.end()) continue;
    EXPECT_EQ(FirstLine(entry.path()), "# " + found->second)
        << entry.path().string() << " does not begin with its title";
  }
}

TEST(ReferencePagesTest, EveryCommandAndLoaderWordHasItsPage) {
  ExpectEveryWordHasItsPage(kReference / "commands", CommandPages());
}

TEST(ReferencePagesTest, EveryFunctionHasItsPage) {
  ExpectEveryWordHasItsPage(kReference / "functions", FunctionPages());
}

TEST(ReferencePagesTest, EveryCommandPageIsTitledWithAWordOfTheLanguage) {
  ExpectEveryPageHasAWord(kReference / "commands", CommandPages());
}

TEST(ReferencePagesTest, EveryFunctionPageIsTitledWithANameOfTheLanguage) {
  ExpectEveryPageHasAWord(kReference / "functions", FunctionPages());
}

}  // namespace

// Writes the editors' syntax files under a folder given on the command line:
//   make_editor_files SHARE_DIR     vim/vimfiles/syntax/wrenly.vim,
//   vim/vimfiles/ftdetect/wrenly.vim,
//                                   wrenly/editors/wrenly.tmLanguage.json
//   make_editor_files --words       "command WORD" and "function name" lines, one for each
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/editor_files/editor_files.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "make_editor_files: cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace wrenly::tools;
  if (argc != 2) {
    std::fputs("usage: make_editor_files SHARE_DIR | --words\n", stderr);
    return 2;
  }
  if (std::string(argv[1]) == "--words") {
    for (const std::string_view word : CommandWords()) {
      std::printf("command %.*s\n", static_cast<int>(word.size()), word.data());
    }
    for (const std::string_view name : FunctionNames()) {
      std::printf("function %.*s\n", static_cast<int>(name.size()), name.data());
    }
    return 0;
  }
  const std::filesystem::path share = argv[1];
  const bool written = Write(share / "vim/vimfiles/syntax/wrenly.vim", VimSyntax()) &&
                       Write(share / "vim/vimfiles/ftdetect/wrenly.vim", VimFiletypeDetect()) &&
                       Write(share / "wrenly/editors/wrenly.tmLanguage.json", TextMateGrammar());
  return written ? 0 : 1;
}

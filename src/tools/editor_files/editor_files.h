// Syntax files for editors, made from the command and function tables, so that a word added to
// the language is highlighted at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrenly::tools {

// The words of the language that are not commands of the table: the IF family's lines, the
// loader's INCLUDE and DIM, and the keywords inside IF and FOR lines.
std::vector<std::string_view> FixedWords();
// Every command word of the table, then FixedWords().
std::vector<std::string_view> CommandWords();
// Every operator and function name of the table.
std::vector<std::string_view> FunctionNames();

// Vim: the syntax file (syntax/wrenly.vim) and the file-type detection (ftdetect/wrenly.vim).
std::string VimSyntax();
std::string VimFiletypeDetect();
// The TextMate grammar (JSON), which VS Code and most other editors read.
std::string TextMateGrammar();

}  // namespace wrenly::tools

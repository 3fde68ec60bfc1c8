// The Vim syntax file and the TextMate grammar.
#include "tools/editor_files/editor_files.h"

#include <algorithm>

#include "player/core/command_table.h"
#include "player/expr/function_table.h"

namespace wrenly::tools {

namespace {

bool IsPlainWord(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Longest first, so that an alternation never takes a word's beginning for the whole word.
std::vector<std::string_view> LongestFirst(std::vector<std::string_view> words) {
  std::stable_sort(words.begin(), words.end(),
                   [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  return words;
}

std::string Escaped(std::string_view word, std::string_view special) {
  std::string escaped;
  for (const char c : word) {
    if (special.find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// An alternation of the words, each escaped for the regular expressions of one editor.
std::string Alternation(const std::vector<std::string_view>& words, std::string_view special,
                        std::string_view bar) {
  std::string alternation;
  for (const std::string_view word : LongestFirst(words)) {
    if (!alternation.empty()) alternation += bar;
    alternation += Escaped(word, special);
  }
  return alternation;
}

// Vim's magic patterns: these characters are special unescaped.
constexpr std::string_view kVimSpecial = "\\*.[]~^$/";
// Oniguruma's (TextMate's) patterns.
constexpr std::string_view kOnigurumaSpecial = "\\^$.|?*+()[]{}-";

std::string JsonString(std::string_view text) { return "\"" + Escaped(text, "\\\"") + "\""; }

}  // namespace

std::vector<std::string_view> FixedWords() {
  return {"ELSEIF", "ELSE", "ENDIF", "THEN", "TO", "STEP", "INCLUDE", "DIM"};
}

std::vector<std::string_view> CommandWords() {
  std::vector<std::string_view> words;
  for (const core::Command& command : core::AllCommands()) words.push_back(command.word);
  for (const std::string_view word : FixedWords()) words.push_back(word);
  return words;
}

std::vector<std::string_view> FunctionNames() {
  std::vector<std::string_view> names;
  for (const expr::FunctionEntry& entry : expr::AllFunctions()) names.push_back(entry.name);
  return names;
}

std::string VimSyntax() {
  std::string vim =
      "\" Vim syntax file for wrenly macros (.mac), made from the player's command and\n"
      "\" function tables when the player is built.\n"
      "if exists('b:current_syntax')\n"
      "  finish\n"
      "endif\n"
      "syn case ignore\n"
      "\n";
  std::vector<std::string_view> hyphenated;
  for (const std::string_view word : CommandWords()) {
    if (IsPlainWord(word)) {
      vim += "syn keyword wrenlyCommand " + std::string(word) + "\n";
    } else {
      hyphenated.push_back(word);
    }
  }
  // Hyphenated words are no keywords to Vim.
  if (!hyphenated.empty()) {
    vim += "syn match wrenlyCommand /\\<\\%(" + Alternation(hyphenated, kVimSpecial, "\\|") +
           "\\)\\%(\\w\\|-\\)\\@!/\n";
  }
  // A function name stands right after the parenthesis that opens its call. The match starts
  // at the parenthesis, so that it wins over the command keywords ("message" is both).
  const std::string functions = "\\%(" + Alternation(FunctionNames(), kVimSpecial, "\\|") + "\\)";
  vim +=
      "syn match wrenlyCall /(" + functions + "\\%(\\s\\|)\\|$\\)\\@=/ contains=wrenlyFunction\n";
  vim += "syn match wrenlyFunction /" + functions + "/ contained\n";
  vim +=
      "syn match wrenlyVariable /%\\%(\\w\\|[^\\x00-\\x7f]\\)\\+\\%(\\[[^\\]]*\\]\\)\\=/\n"
      "syn match wrenlyKey /\\[[0-9A-Za-z_-]\\+\\]\\%(++\\|--\\)\\=/\n"
      "syn match wrenlyNumber /\\<-\\=\\d\\+\\>/\n"
      "syn match wrenlyEscape /\\\\n\\|\"\"/ contained\n"
      "syn region wrenlyString start=/\"/ skip=/\"\"/ end=/\"/ oneline keepend\n"
      "  \\ contains=wrenlyEscape,wrenlyComment\n"
      "syn match wrenlyLabel /^\\s*:.*$/ contains=wrenlyComment\n"
      "\" \";\" starts a comment, also inside quotes; \";;\" stands for one \";\".\n"
      "syn match wrenlyComment /\\%(^\\|[^;]\\)\\%(;;\\)*\\zs;\\%(;\\)\\@!.*$/\n"
      "\n"
      "hi def link wrenlyCommand Statement\n"
      "hi def link wrenlyFunction Function\n"
      "hi def link wrenlyVariable Identifier\n"
      "hi def link wrenlyKey Special\n"
      "hi def link wrenlyNumber Number\n"
      "hi def link wrenlyEscape SpecialChar\n"
      "hi def link wrenlyString String\n"
      "hi def link wrenlyLabel Label\n"
      "hi def link wrenlyComment Comment\n"
      "\n"
      "let b:current_syntax = 'wrenly'\n";
  return vim;
}

std::string VimFiletypeDetect() {
  // Vim itself takes .mac for assembler macros, so the type is set, not only offered.
  return "\" wrenly macros and hotkey files.\n"
         "autocmd BufNewFile,BufRead *.mac,*.MAC,Wrenly.hot set filetype=wrenly\n";
}

std::string TextMateGrammar() {
  const std::string commands = Alternation(CommandWords(), kOnigurumaSpecial, "|");
  const std::string functions = Alternation(FunctionNames(), kOnigurumaSpecial, "|");
  const auto rule = [](std::string_view name, std::string_view body) {
    return "    " + JsonString(name) + ": {" + std::string(body) + "}";
  };
  const auto match = [](std::string_view scope, std::string_view pattern) {
    return "\"name\": " + JsonString(scope) + ", \"match\": " + JsonString(pattern);
  };
  std::string json =
      "{\n"
      "  \"name\": \"wrenly macro\",\n"
      "  \"scopeName\": \"source.wrenly\",\n"
      "  \"fileTypes\": [\"mac\", \"MAC\", \"hot\"],\n"
      "  \"patterns\": [\n"
      "    {\"include\": \"#comment\"}, {\"include\": \"#label\"}, {\"include\": \"#string\"},\n"
      "    {\"include\": \"#command\"}, {\"include\": \"#function\"}, {\"include\": "
      "\"#variable\"},\n"
      "    {\"include\": \"#key\"}, {\"include\": \"#number\"}\n"
      "  ],\n"
      "  \"repository\": {\n";
  const std::vector<std::string> rules = {
      rule("comment", "\"match\": " + JsonString("(?<!;)(?:;;)*(;(?!;).*$)") +
                          ", \"captures\": {\"1\": {\"name\": \"comment.line.semicolon.wrenly\"}}"),
      rule("label", match("entity.name.label.wrenly", "^\\s*:[^;]*")),
      // A ";" inside quotes starts a comment as well, which ends the quoted text with the line.
      rule("string",
           "\"name\": \"string.quoted.double.wrenly\", \"begin\": \"\\\"\", \"end\": "
           "\"\\\"(?!\\\")|$\", \"patterns\": [{" +
               match("constant.character.escape.wrenly", "\"\"|\\\\n") +
               "}, {\"include\": \"#comment\"}]"),
      rule("command",
           match("keyword.control.wrenly", "(?i)(?<![\\w-])(?:__)?(?:" + commands + ")(?![\\w-])")),
      rule("function", "\"match\": " + JsonString("(?i)(?<=\\()(" + functions + ")(?=[\\s)]|$)") +
                           ", \"captures\": {\"1\": {\"name\": \"support.function.wrenly\"}}"),
      rule("variable",
           match("variable.other.wrenly", "%(?:\\w|[^\\x00-\\x7F])+(?:\\[[^\\]]*\\])?")),
      rule("key", match("constant.language.key.wrenly", "\\[[0-9A-Za-z_-]+\\](?:\\+\\+|--)?")),
      rule("number", match("constant.numeric.wrenly", "(?<![\\w%])-?\\d+(?!\\w)")),
  };
  for (std::size_t i = 0; i < rules.size(); ++i) {
    json += rules[i] + (i + 1 < rules.size() ? ",\n" : "\n");
  }
  json += "  }\n}\n";
  return json;
}

}  // namespace wrenly::tools

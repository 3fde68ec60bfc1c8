// The KEY command's arguments turned into key tokens.
#include "player/input/key_command.h"

#include "common/text/sjis.h"
#include "player/expr/arguments.h"

namespace wrenly::input {

namespace {

// By characters: "]" (0x5D) can be the second byte of a double-byte character.
bool EndsWithChars(std::string_view arg, std::string_view suffix) {
  const int length = text::jLength(arg);
  const int count = text::jLength(suffix);
  return length >= count && text::jCopy(arg, length - count + 1, count) == suffix;
}

// "[" first, and "]" last or before a final "++" or "--": so x]++ is no single token.
bool IsBracketedToken(std::string_view arg) {
  return arg.starts_with('[') &&
         (EndsWithChars(arg, "]") || EndsWithChars(arg, "]++") || EndsWithChars(arg, "]--"));
}

bool IsHeldCharacter(std::string_view arg) {
  return text::jLength(arg) == 3 && (arg.ends_with("++") || arg.ends_with("--"));
}

void AppendToken(std::string& sequence, std::string_view token) {
  if (!sequence.empty()) sequence += ' ';
  sequence += token;
}

void AppendTokens(std::string& sequence, std::string_view arg) {
  if (IsBracketedToken(arg) || IsHeldCharacter(arg)) {
    AppendToken(sequence, arg);
    return;
  }
  const std::string_view chars = text::Visible(arg);
  for (std::size_t pos = 0; pos < chars.size();) {
    const std::size_t length = text::jCharLength(chars, pos);
    AppendToken(sequence, chars.substr(pos, length));
    pos += length;
  }
}

}  // namespace

std::string KeySequenceOfArguments(std::string_view arguments, const expr::VariableTable& variables,
                                   bool varError, ErrorReport& errors) {
  std::string_view rest = text::Visible(arguments);
  std::string sequence;
  while (!rest.empty()) {
    std::string_view arg = expr::NextArgument(rest, errors);
    if (const auto variable = variables.LookupVariable(arg, varError, errors)) {
      arg = *variable->value;
    }
    AppendTokens(sequence, arg);
  }
  return sequence;
}

}  // namespace wrenly::input

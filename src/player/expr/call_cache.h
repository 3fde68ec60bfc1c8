// Calls cut once: a call's text always cuts into the same name and arguments, so evaluating it
// again needs only the argument values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "player/expr/error_report.h"
#include "player/expr/function_table.h"

namespace wrenly::expr {

class VariableTable;

// What an argument of a call is, as its first character tells.
enum class ArgumentKind : unsigned char {
  Word,           // its value is its text
  Quoted,         // a quoted text
  Call,           // a parenthesised call
  PlainVariable,  // a "%" name without an index: always the same entry, when there is one
  Variable,       // another "%" text: an indexed name, or no variable
};

// Where a plain variable name was found: its position (entries never move), or the table size
// at which it was last found absent (the table only grows by declarations).
struct NamePosition {
  std::int32_t position = -1;
  std::int32_t absentAtSize = -1;
};

struct CutCall;

// The texts of a cut are views into the call text it was cut from: the cache's own copy of it,
// the program line it belongs to, or, for a cut the cache does not keep, the text being evaluated.
struct CutArgument {
  std::string_view raw;  // as cut from the call text
  ArgumentKind kind = ArgumentKind::Word;
  NamePosition name;               // for a PlainVariable
  std::unique_ptr<CutCall> inner;  // for a Call of a cut that keeps its inner cuts, on first use
};

struct CutCall {
  const FunctionEntry* entry = nullptr;  // nullptr: the name is not a function
  std::string_view callText;             // the text between the parentheses
  std::vector<CutArgument> arguments;    // every argument of the list, in order
  // A cut of a text that never changes keeps the cuts of the calls in its arguments too; the
  // cache's cuts do not, since the cache counts what it keeps.
  bool keepsInner = false;
};

// A text that never changes (an argument of a program line), with what its evaluation needs kept
// beside it once it is first evaluated: the cut of a call and of the calls within it, or the
// position of a variable.
struct PreparedText {
  enum class Kind : unsigned char { Unprepared, Call, PlainVariable, Other };
  Kind kind = Kind::Unprepared;
  NamePosition name;
  std::unique_ptr<CutCall> call;
};

// Cuts a call text (which begins with "("); an unmatched parenthesis is a fatal report.
CutCall CutCallText(std::string_view text, ErrorReport& errors);

class CallCache {
 public:
  // What the kept cuts may take, texts included. Calls built at run time (a variable holding a
  // call whose text keeps changing) and long calls nested in one another must not make the cache
  // grow without bound.
  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
  static constexpr std::size_t kMaxCalls = 4096;

  // The cut of `text`, made on first use and kept while the cache has room. Without room the cut
  // is made into `scratch`, with views into `text`, and made again at the next use: a call too
  // long to keep costs about as much to cut as to read. References stay valid until Trim.
  CutCall& Get(std::string_view text, ErrorReport& errors, CutCall& scratch);
  // Forgets every cut once the cache has run out of room; only while no cut is in use.
  void Trim();
  // What the kept cuts take now.
  std::size_t Bytes() const { return bytes_; }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, CutCall, TextHash, std::equal_to<>> calls_;
  std::size_t bytes_ = 0;
  bool full_ = false;  // a cut found no room since the last Trim
};

}  // namespace wrenly::expr

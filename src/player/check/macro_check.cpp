// The check of a whole macro: each program line cut as the driver cuts it, its command's
// arguments read as the command reads them, and the blocks, loops and jumps matched up.
#include "player/check/macro_check.h"

#include <algorithm>
#include <memory>

#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/check/checked_program.h"
#include "player/check/cut_failure.h"
#include "player/check/expression_check.h"
#include "player/core/command_table.h"
#include "player/core/commands.h"
#include "player/core/for_line.h"
#include "player/core/macro_line.h"
#include "player/expr/arguments.h"
#include "player/expr/function_table.h"

namespace wrenly::check {

namespace {

using core::MacroLine;

using core::Direction;

bool IsRequired(char letter) { return letter >= 'A' && letter <= 'Z'; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The command word as the line writes it.
std::string_view WrittenWord(const MacroLine& line) {
  const std::size_t wordEnd = line.tail.empty()
                                  ? line.text.size()
                                  : static_cast<std::size_t>(line.tail.data() - line.text.data());
  return text::jTrimView(line.text.substr(0, wordEnd));
}

// A line and the lines that its one-line IFs guard, each cut in turn.
struct LineChain {
  std::vector<std::unique_ptr<MacroLine>> tails;
  std::vector<MacroLine*> lines;
};

class Checker {
 public:
  explicit Checker(CheckedProgram& program) : program_(program) {}

  void Run() {
    std::vector<std::unique_ptr<MacroLine>> cuts(static_cast<std::size_t>(program_.program.Size()));
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      current_ = static_cast<int>(i);
      Guarded([&](CutFailureReport& failure) {
        cuts[i] = core::CutLine(program_.program.Text(current_), failure);
      });
      Flush();
    }
    autoPasteMayBeOn_ = std::any_of(cuts.begin(), cuts.end(), [this](const auto& cut) {
      return cut && MayTurnAutoPasteOn(*cut);
    });
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      if (!cuts[i]) continue;
      current_ = static_cast<int>(i);
      CheckLine(*cuts[i]);
      Flush();
    }
    for (const int open : openIfs_) Report(open, "IF without ENDIF");
    for (const int open : openFors_) Report(open, "FOR without NEXT");
  }

 private:
  template <typename Step>
  void Guarded(Step step) {
    CutFailureReport failure;
    try {
      step(failure);
    } catch (const CutFailed&) {
      problems_.push_back(failure.message);
    }
  }

  void Value(std::string_view text) {
    Guarded([&](CutFailureReport& failure) { expressions_.Value(text, failure); });
  }

  void Report(int index, std::string text) {
    const LinePlace& place = program_.places[static_cast<std::size_t>(index)];
    program_.findings.push_back({place.file, place.line, std::move(text)});
  }

  void Flush() {
    for (std::string& text : problems_) Report(current_, std::move(text));
    problems_.clear();
  }

  // Jumps find their target as the driver finds it.
  bool TargetExists(std::string_view target, Direction direction) const {
    const core::MacroProgram& program = program_.program;
    switch (direction) {
      case Direction::FromTop:
        return program.FindFirst(target) >= 0;
      case Direction::Forward:
        return program.FindAfter(target, current_) >= 0;
      case Direction::Backward:
        return program.FindBefore(target, current_) >= 0;
    }
    return false;
  }

  // The line and, through its one-line IFs, the lines they guard; a tail that cannot be cut
  // ends the chain (the line's own cut has reported it).
  LineChain Chain(MacroLine& line) {
    LineChain chain;
    chain.lines.push_back(&line);
    for (MacroLine* at = &line; at->condition != core::ConditionLine::None;) {
      if (at->arg[1].empty() || at->arg[2].empty()) break;
      CutFailureReport failure;
      try {
        chain.tails.push_back(core::CutTailLine(at->arg1Tail, failure));
      } catch (const CutFailed&) {
        break;
      }
      at = chain.tails.back().get();
      chain.lines.push_back(at);
    }
    return chain;
  }

  // Auto-paste turns every line that names no command into pasted text: once any AUTOPASTE may
  // turn it on, such a line is no longer certain to be wrong, wherever it stands.
  bool MayTurnAutoPasteOn(MacroLine& line) {
    for (MacroLine* at : Chain(line).lines) {
      if (at->word != "AUTOPASTE") continue;
      const std::string_view arg = at->arg[1];
      if (arg.starts_with('(') || ExpressionCheck::LooksLikeVariable(arg)) return true;
      CutFailureReport failure;
      try {
        const std::string value =
            arg.starts_with('"') ? expr::UnquoteText(arg, failure) : std::string(arg);
        if (text::jUpperCase(value) == "ON") return true;
      } catch (const CutFailed&) {
      }
    }
    return false;
  }

  void CheckLine(MacroLine& line) {
    if (line.label) return;
    switch (line.branch) {
      case core::BranchLine::BlockIf:
      case core::BranchLine::BlockUnless:
        openIfs_.push_back(current_);
        Value(line.arg[1]);
        return;
      case core::BranchLine::ElseIf:
        if (openIfs_.empty()) problems_.push_back("ELSEIF without IF");
        Value(line.arg[1]);
        return;
      case core::BranchLine::Else:
        if (openIfs_.empty()) problems_.push_back("ELSE without IF");
        return;
      case core::BranchLine::EndIf:
        if (openIfs_.empty()) {
          problems_.push_back("ENDIF without IF");
        } else {
          openIfs_.pop_back();
        }
        return;
      case core::BranchLine::None:
        break;
    }
    if (line.word == "FOR") openFors_.push_back(current_);
    if (line.word == "NEXT") {
      if (openFors_.empty()) {
        problems_.push_back("NEXT without FOR");
      } else {
        openFors_.pop_back();
      }
    }
    LineChain chain = Chain(line);
    for (std::size_t i = 0; i < chain.lines.size(); ++i) {
      if (i > 0 && chain.lines[i]->word == "FOR") {
        problems_.push_back("a FOR guarded by a one-line IF cannot be returned to by its NEXT");
      }
      CheckCommand(*chain.lines[i]);
    }
  }

  void CheckCommand(MacroLine& line) {
    if (line.label || line.branch != core::BranchLine::None) return;
    const core::Command* command = core::FindCommand(line.word);
    if (command == nullptr) {
      NoCommand(line);
    } else if (command->arguments == "VL") {
      Condition(line);
    } else if (command->arguments == "T") {
      Jump(line, line.word == "GOTONEXT"     ? Direction::Forward
                 : line.word == "GOTOBEFORE" ? Direction::Backward
                                             : Direction::FromTop);
    } else if (command->arguments == "C") {
      CallTarget(line);
      Arguments(line, "V");
    } else if (command->arguments == "F") {
      For(line);
    } else if (command->arguments == "K") {
      Keys(line);
    } else {
      Arguments(line, command->arguments);
      if (line.word == "EXITFOR" && !TargetExists("NEXT", Direction::Forward)) {
        problems_.push_back("EXITFOR finds no line NEXT after it");
      }
    }
  }

  void NoCommand(MacroLine& line) {
    if (autoPasteMayBeOn_) {
      Value(line.text);  // the whole line is evaluated and pasted
      return;
    }
    if (!line.text.starts_with('(')) {
      problems_.push_back("unknown command word: " + std::string(WrittenWord(line)));
      return;
    }
    Guarded([&](CutFailureReport& failure) {
      std::string_view call = text::Visible(line.text.substr(1));
      const std::string_view name = expr::NextArgument(call, failure);
      if (expr::FindFunction(name) == nullptr) {
        problems_.push_back("unknown function: " + std::string(name));
      } else {
        expressions_.Value(line.text, failure);
      }
    });
  }

  // The one-line IF: its condition here, the line it guards as a line of its own (Chain).
  void Condition(MacroLine& line) {
    if (line.arg[1].empty() || line.arg[2].empty()) {
      problems_.push_back(line.word + " needs a condition and then a line or THEN");
      return;
    }
    Value(line.arg[1]);
  }

  void Jump(MacroLine& line, Direction direction) {
    if (line.tail.empty()) {
      problems_.push_back(line.word + " needs a target");
    } else if (line.tail.starts_with('(')) {
      Value(line.arg[1]);  // a target built at run time
    } else if (!TargetExists(text::AsciiUpper(line.tail), direction)) {
      problems_.push_back("no line " + Quoted(line.tail) +
                          (direction == Direction::Forward    ? " after this one"
                           : direction == Direction::Backward ? " before this one"
                                                              : " to jump to"));
    }
  }

  // CALL jumps as the line "GOTO " and its argument's value would; only a value that the line
  // spells out is known before the run.
  void CallTarget(MacroLine& line) {
    const std::string_view arg = line.arg[1];
    if (arg.empty() || arg.starts_with('(') || ExpressionCheck::LooksLikeVariable(arg)) return;
    std::string value(arg);
    if (arg.starts_with('"')) {
      CutFailureReport failure;
      try {
        value = expr::UnquoteText(arg, failure);
      } catch (const CutFailed&) {
        return;  // the line's cut has reported it
      }
    }
    const std::string_view target = text::jTrimViewOfVisible(text::Visible(value));
    if (target.starts_with('(')) return;
    if (!TargetExists(text::AsciiUpper(target), Direction::FromTop)) {
      problems_.push_back("no line " + Quoted(target) + " to call");
    }
  }

  void For(MacroLine& line) {
    Guarded([&](CutFailureReport& failure) {
      core::ForLineReader reader(line.tail);
      WrittenVariable(reader.Variable(), true, "FOR needs a control variable");
      for (int bound = 0; bound < 3; ++bound) {
        const std::string token = reader.NextBound(failure);
        if (ExpressionCheck::LooksLikeVariable(token)) expressions_.Variable(token);
      }
    });
  }

  void Keys(MacroLine& line) {
    Guarded([&](CutFailureReport& failure) {
      std::string_view rest = line.tail;
      while (!rest.empty()) {
        const std::string_view token = expr::NextArgument(rest, failure);
        if (ExpressionCheck::LooksLikeVariable(token)) expressions_.Variable(token);
      }
    });
  }

  // A name a command stores into: a required one that is no variable is an error of the run.
  void WrittenVariable(std::string_view name, bool required, const std::string& missing) {
    if (name.empty()) {
      if (required) problems_.push_back(missing);
    } else if (ExpressionCheck::LooksLikeVariable(name)) {
      expressions_.Variable(name);
    } else if (required) {
      problems_.push_back("not a variable: " + std::string(name));
    }
  }

  void Arguments(MacroLine& line, std::string_view shape) {
    for (std::size_t n = 1; n < line.arg.size(); ++n) {
      const std::string_view arg = line.arg[n];
      if (n > shape.size()) {
        if (!arg.empty()) {
          problems_.push_back(line.word + " reads " + ArgumentCount(shape.size()) +
                              "; this is never read: " + std::string(arg));
        }
        return;
      }
      const char letter = shape[n - 1];
      const std::string missing = line.word + " needs argument " + std::to_string(n);
      switch (letter) {
        case 'v':
        case 'V':
          if (arg.empty() && IsRequired(letter)) problems_.push_back(missing);
          Value(arg);
          break;
        case 'n':
        case 'N':
          WrittenVariable(arg, IsRequired(letter), missing);
          break;
        default:  // a word compared as written
          break;
      }
    }
  }

  CheckedProgram& program_;
  std::vector<std::string> problems_;  // of the line being checked
  ExpressionCheck expressions_{program_.variables, problems_};
  bool autoPasteMayBeOn_ = false;
  std::vector<int> openIfs_;
  std::vector<int> openFors_;
  int current_ = 0;
};

}  // namespace

std::vector<Problem> CheckMacro(std::string_view fileName, const ReadFile& read,
                                core::MacroEncoding encoding) {
  CheckedProgram program;
  LoadForCheck(program, fileName, read, encoding);
  Checker(program).Run();
  std::stable_sort(program.findings.begin(), program.findings.end(),
                   [](const Finding& a, const Finding& b) {
                     return a.file != b.file ? a.file < b.file : a.line < b.line;
                   });
  std::vector<Problem> problems;
  for (Finding& finding : program.findings) {
    problems.push_back({program.files[static_cast<std::size_t>(finding.file)], finding.line,
                        std::move(finding.text)});
  }
  return problems;
}

}  // namespace wrenly::check

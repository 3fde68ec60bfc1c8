// Reading a macro for the check with the loader's own reading of each line.
#include "player/check/checked_program.h"

#include <utility>

#include "common/text/encoding.h"
#include "player/check/cut_failure.h"
#include "player/core/loader.h"

namespace wrenly::check {

namespace {

struct Reader {
  CheckedProgram& program;
  const ReadFile& read;
  core::MacroEncoding encoding;

  void Problem(int file, int line, std::string text) {
    program.findings.push_back({file, line, std::move(text)});
  }

  // `depth`: the files open while this one is read, itself included. `from` is the INCLUDE
  // line's place, where a file that cannot be read is reported.
  void Load(std::string_view name, int depth, const LinePlace& from) {
    const int index = static_cast<int>(program.files.size());
    program.files.emplace_back(name);
    const int where = from.line == 0 ? index : from.file;
    platform::FileContents file = read(name);
    if (!file.exists) {
      Problem(where, from.line, "no such file: " + std::string(name));
      return;
    }
    if (!file.read) {
      Problem(where, from.line, "cannot read " + std::string(name) + ": " + file.error);
      return;
    }
    int badLine = 0;
    const std::optional<std::string> text =
        core::MacroText(std::move(file.bytes), encoding, badLine);
    if (!text) {
      Problem(index, badLine, "a character that Shift-JIS cannot hold");
      return;
    }
    int number = 0;
    for (const std::string& raw : core::SplitMacroLines(*text)) {
      ReadLine(core::ReadRawLine(raw), {index, ++number}, depth);
    }
  }

  void ReadLine(core::RawLine raw, LinePlace place, int depth) {
    switch (raw.kind) {
      case core::RawLine::Kind::Nothing:
        break;
      case core::RawLine::Kind::Line:
        Append(std::move(raw.text), place);
        break;
      case core::RawLine::Kind::Else:
        Append("ELSE", place);
        if (!raw.text.empty()) Append(std::move(raw.text), place);
        break;
      case core::RawLine::Kind::EndIf:
        Append("ENDIF", place);
        break;
      case core::RawLine::Kind::Include:
        if (depth > core::kMaxIncludeDepth) {
          Problem(place.file, place.line, "INCLUDE more than four files deep: " + raw.text);
        } else {
          Load(raw.text, depth + 1, place);
        }
        break;
      case core::RawLine::Kind::Dim:
        Declare(raw.text, place);
        break;
    }
  }

  void Append(std::string text, const LinePlace& place) {
    program.program.Append(std::move(text));
    program.places.push_back(place);
  }

  void Declare(const std::string& list, const LinePlace& place) {
    CutFailureReport failure;
    try {
      program.variables.DeclareVariables(list, failure);
    } catch (const CutFailed&) {
      Problem(place.file, place.line, failure.message);
    }
  }
};

}  // namespace

void LoadForCheck(CheckedProgram& program, std::string_view fileName, const ReadFile& read,
                  core::MacroEncoding encoding) {
  Reader{program, read, encoding}.Load(fileName, 1, {});
}

}  // namespace wrenly::check

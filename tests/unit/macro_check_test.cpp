// The check mode: each kind of fault in a small macro, reported with its file and line, and the
// macros that must pass although a name or a target is only made at run time.
#include "player/check/macro_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "player/core/command_table.h"

namespace wrenly::check {
namespace {

// The files of one case, in code page 932 (ASCII here); "m" is the macro that is checked.
using Files = std::map<std::string, std::string, std::less<>>;

std::vector<std::string> Check(const Files& files) {
  const ReadFile read = [&](std::string_view name) {
    platform::FileContents contents;
    if (const auto found = files.find(name); found != files.end()) {
      contents.exists = contents.read = true;
      contents.bytes = found->second;
    }
    return contents;
  };
  std::vector<std::string> shown;
  for (const Problem& problem : CheckMacro("m", read, core::MacroEncoding::Cp932)) {
    shown.push_back(problem.file + ":" + std::to_string(problem.line) + ": " +
                    text::Cp932ToUtf8(problem.text));
  }
  return shown;
}

struct Case {
  const char* what;
  Files files;
  std::vector<std::string> report;
};

TEST(MacroCheckTest, FindsEachKindOfFault) {
  const Case cases[] = {
      {"unknown command word",
       {{"m", "KEY a\r\nPRESS a\r\n"}},
       {"m:2: unknown command word: PRESS"}},
      {"DIM in the text after ELSE reaches the driver",
       {{"m", "IF a THEN\r\nELSE DIM %x\r\nENDIF\r\n"}},
       {"m:2: unknown command word: DIM"}},
      {"unknown function called for its effect",
       {{"m", "(mesage \"hi\")\r\n"}},
       {"m:1: unknown function: mesage"}},
      {"unknown function inside an argument",
       {{"m", "SET %0 (& \"a\" (lenn %1))\r\n"}},
       {"m:1: unknown function: lenn"}},
      {"arguments a function ignores",
       {{"m",
         "SET %0 (left %1 2 3 4 5 6)\r\nSET %0 (& (len %1 %2) (getmouse 1) (+ 1 2 3 4 5 6))\r\n"}},
       {"m:1: (left) uses 2 arguments; the rest is ignored: 3",
        "m:2: (len) uses 1 argument; the rest is ignored: %2",
        "m:2: (getmouse) uses no arguments; the rest is ignored: 1"}},
      {"an argument the command never reads",
       {{"m", "SET %0 hello world\r\nFOR %1 = 1 TO 2\r\nNEXT %1\r\n"}},
       {"m:1: SET reads 2 arguments; this is never read: world",
        "m:3: NEXT reads no arguments; this is never read: %1"}},
      {"an argument the command cannot do without",
       {{"m", "SET\r\nCAPTURESCREEN\r\nIF (= 1 1)\r\nGOTO\r\n"}},
       {"m:1: SET needs argument 1", "m:2: CAPTURESCREEN needs argument 1",
        "m:3: IF needs a condition and then a line or THEN", "m:4: GOTO needs a target"}},
      {"a name that is no variable where the command stores",
       {{"m", "SET total 1\r\nFOR i = 1 TO 2\r\nNEXT\r\n"}},
       {"m:1: not a variable: total", "m:2: not a variable: I"}},
      {"IF and ENDIF",
       {{"m", "IF a THEN\r\nENDIF\r\nENDIF\r\nELSE\r\nELSEIF b\r\nUNLESS c THEN\r\n"}},
       {"m:3: ENDIF without IF", "m:4: ELSE without IF", "m:5: ELSEIF without IF",
        "m:6: IF without ENDIF"}},
      {"FOR and NEXT",
       {{"m", "NEXT\r\nFOR %0 = 1 TO 2\r\nFOR %1 = 1 TO 2\r\nNEXT\r\n"}},
       {"m:1: NEXT without FOR", "m:2: FOR without NEXT"}},
      {"a FOR that its NEXT cannot return to",
       {{"m", "IF a FOR %0 = 1 TO 2\r\nNEXT\r\n"}},
       {"m:1: a FOR guarded by a one-line IF cannot be returned to by its NEXT",
        "m:2: NEXT without FOR"}},
      {"EXITFOR with no NEXT line after it",
       {{"m", "FOR %0 = 1 TO 2\r\nNEXT\r\nEXITFOR\r\n"}},
       {"m:3: EXITFOR finds no line NEXT after it"}},
      {"quote left open", {{"m", "KEY \"abc\r\n"}}, {"m:1: \"～\" が閉じていません：\"abc"}},
      {"parenthesis left open, also in a label line",
       {{"m", ":L (x\r\n"}},
       {"m:1: (～) が閉じていません：(x"}},
      {"jump to a line no file has",
       {{"m",
         "GOTO :nowhere\r\nCALL :missing\r\nGOTONEXT :top\r\n:top\r\nGOTOBEFORE :end\r\n"
         ":end\r\n"}},
       {"m:1: no line \":nowhere\" to jump to", "m:2: no line \":missing\" to call",
        "m:5: no line \":end\" before this one"}},
      {"variable no DIM declares",
       {{"m",
         "DIM %a[2]\r\nSET %b 1\r\nSET %0 (+ %a[3] 1)\r\nSET %0 %c[%0]\r\nKEY %d\r\n"
         "SET %0 %a[%e]\r\n"}},
       {"m:2: variable never declared: %b", "m:3: variable never declared: %a[3]",
        "m:4: no DIM declares the array %c", "m:5: variable never declared: %d",
        "m:6: variable never declared: %e"}},
      {"the line a one-line IF guards",
       {{"m", "IF (= 1 1) IF %nothing PRESS a\r\n"}},
       {"m:1: variable never declared: %nothing", "m:1: unknown command word: PRESS"}},
      {"problems of an included file are its own",
       {{"m", "INCLUDE sub.mac\r\nINCLUDE gone.mac\r\n"}, {"sub.mac", "\r\nPRESS a\r\n"}},
       {"m:2: no such file: gone.mac", "sub.mac:2: unknown command word: PRESS"}},
      {"INCLUDE nested too deep",
       {{"m", "INCLUDE m\r\n"}},
       {"m:1: INCLUDE more than four files deep: m"}},
      {"the macro itself missing", {}, {"m:0: no such file: m"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.files), c.report) << c.what;
}

TEST(MacroCheckTest, StaysSilentOnWhatOnlyTheRunDecides) {
  const Case cases[] = {
      {"labels built at run time",
       {{"m", "GOTO (& \":L\" %0)\r\nCALL (& \":L\" 1)\r\nCALL %1\r\n:L1\r\n"}},
       {}},
      {"names built at run time",
       {{"m", "DIM %a[3] %i\r\nSET %a[%i] 1\r\nSET %0 (token %a[%i] \",\")\r\n"}},
       {}},
      {"a variable declared in an included file, and a DIM after its use",
       {{"m", "SET %x 1\r\nINCLUDE vars.mac\r\nSET %y %x\r\nDIM %y\r\n"},
        {"vars.mac", "DIM %x\r\n"}},
       {}},
      {"labels of an included file, in any letter case",
       {{"m", "CALL \":Sub\"\r\nGOTO :END\r\nINCLUDE subs.mac\r\n"},
        {"subs.mac", ":sub\r\nRETURN\r\n:end\r\n"}},
       {}},
      {"lines that name no command while auto-paste may be on",
       {{"m", "AUTOPASTE %0\r\nhello world\r\n\"pasted\" text\r\n"}},
       {}},
      {"control flow written every way the language allows",
       {{"m",
         "IF (= %0 1) THEN ; note\r\n__SET %1 a;;b\r\nELSE KEY [ENTER]\r\nENDIF extra\r\n"
         "FOR %2=1 TO %3 STEP -1\r\nIF (= %2 0) EXITFOR\r\nNEXT\r\n(message \"x\")\r\n"
         ":LABEL with text\r\nGOTOBEFORE :label with text\r\nSET %0 %\r\nSET %0 50%\r\n"}},
       {}},
      {"predeclared variables", {{"m", "SET %capturejpg 90\r\nKEY %breakkey %63\r\n"}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.files), c.report) << c.what;
}

TEST(MacroCheckTest, EveryCommandSaysHowItReadsItsArguments) {
  for (const core::Command& command : core::AllCommands()) {
    const std::string_view shape = command.arguments;
    const bool form = shape == "VL" || shape == "T" || shape == "C" || shape == "F" || shape == "K";
    const bool letters = shape.find_first_not_of("vVnNw") == std::string_view::npos;
    EXPECT_TRUE(form || letters) << command.word << ": " << shape;
  }
}

}  // namespace
}  // namespace wrenly::check

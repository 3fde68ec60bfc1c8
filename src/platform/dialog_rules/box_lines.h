// Message-box texts as lines: how every desktop shows the carriage returns that break them.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::dialog_rules {

// A code-page-932 text as UTF-8 with every carriage return, alone or before a line feed, made the
// line feed that toolkits and terminals break lines at.
std::string BoxLines(std::string_view cp932);

// The same lines for a terminal: the other control bytes (a tab and a line feed excepted) are
// shown as \xNN, never sent, so a box text cannot steer the terminal.
std::string TerminalLines(std::string_view cp932);

}  // namespace wrenly::dialog_rules

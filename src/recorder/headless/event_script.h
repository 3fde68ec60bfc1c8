// The scripted input of the headless recorder: what the user did, one change a line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/keys/key_name_table.h"
#include "recorder/core/input_event.h"

namespace wrenly::recorder {

enum class WindowAction { Stop, Resume, TimeCountOn, TimeCountOff };

struct ScriptStep {
  std::variant<InputEvent, WindowAction> what;
  std::uint32_t time = 0;
};

struct EventScript {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: why"; empty when the whole script was read
};

// Lines of the form "TIME down KEY [X,Y]", "TIME up KEY", "TIME stop", "TIME resume",
// "TIME timecount on|off"; TIME in milliseconds, KEY in the key notation ("A", "[Shift]",
// "[LClick]", "[OEM-240]"). Blank lines and lines starting with ";" are skipped.
EventScript ParseEventScript(std::string_view bytes, const keys::KeyNameTable& names);

}  // namespace wrenly::recorder

// The headless recorder: a scripted stream of input recorded as the window would record it.
#pragma once

#include <string>
#include <vector>

#include "common/keys/key_name_table.h"
#include "recorder/core/recorder_options.h"
#include "recorder/headless/event_script.h"

namespace wrenly::recorder {

// The lines the steps give, in order, with the window where the options place it.
std::vector<std::string> RecordScript(const EventScript& script, const keys::KeyNameTable& names,
                                      const RecorderOptions& options);

}  // namespace wrenly::recorder

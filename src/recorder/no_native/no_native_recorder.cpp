// A build without a desktop of its own has no recorder window; the headless recorder remains.
#include <cstdio>

#include "recorder/native_recorder.h"

namespace wrenly::recorder {

int RunNativeRecorder(platform::System&) {
  std::fputs(
      "scribbet: this build has no desktop to open the recorder's window on; "
      "-events=FILE records a script of input\n",
      stderr);
  return 1;
}

}  // namespace wrenly::recorder

// The player's program entry.
#include "platform/native_system.h"
#include "player/shell/startup.h"

int main(int argc, char** argv) {
  return wrenly::shell::RunPlayer(wrenly::platform::ProgramArguments(argc, argv));
}

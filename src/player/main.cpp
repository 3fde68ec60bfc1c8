// The player's program entry.
#include <string>
#include <vector>

#include "player/shell/startup.h"

int main(int argc, char** argv) {
  return wrenly::shell::RunPlayer(std::vector<std::string>(argv + 1, argv + argc));
}

// Loaded into a player (LD_PRELOAD), holds it at its first flock() until the test lets it go:
// the moment between its look at the resident lock and its take of it, held open so that a
// second player can go resident in between.
//   WRENLY_PAUSE_TOLD=FIFO  a line is written here once the player has come to its flock()
//   WRENLY_PAUSE_GO=FIFO    the player goes on once a line can be read from here
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" int flock(int fd, int operation) {
  static bool paused = false;
  const char* told = std::getenv("WRENLY_PAUSE_TOLD");
  const char* go = std::getenv("WRENLY_PAUSE_GO");
  if (!paused && told != nullptr && go != nullptr) {
    paused = true;
    if (std::FILE* out = std::fopen(told, "we")) {
      std::fputs("paused\n", out);
      std::fclose(out);
      if (std::FILE* in = std::fopen(go, "re")) {
        char line[16];
        std::fgets(line, sizeof line, in);
        std::fclose(in);
      }
    }
  }
  return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

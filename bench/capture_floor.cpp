// The floor under a capture on X11: one read of the whole screen through a shared-memory segment
// that is kept, plus the encoding of the picture as a bitmap or as JPEG, each the fastest this
// machine does it, in milliseconds (the fastest of the runs). bench/capture_bench.py sets the
// player's captures beside it.
//
// capture_floor RUNS FILE
// FILE: where the bitmap is written for the last figure, which adds writing the file to the floor.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/image/bitmap_writer.h"
#include "platform/image.h"
#include "platform/jpeg_encoder.h"

namespace {

double FastestMs(int runs, const std::function<void()>& step) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    step();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times.front();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || !XShmQueryExtension(display)) return 1;
  const int screen = DefaultScreen(display);
  const auto width = static_cast<unsigned>(DisplayWidth(display, screen));
  const auto height = static_cast<unsigned>(DisplayHeight(display, screen));
  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen),
                                  static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                  nullptr, &segment, width, height);
  segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height,
                         IPC_CREAT | 0600);
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  XShmAttach(display, &segment);
  XSync(display, False);
  shmctl(segment.shmid, IPC_RMID, nullptr);

  wrenly::platform::Image picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.resize(static_cast<std::size_t>(width) * height);
  const auto read = [&] {
    XShmGetImage(display, RootWindow(display, screen), image, 0, 0, AllPlanes);
    const auto* from = reinterpret_cast<const std::uint32_t*>(image->data);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      const std::uint32_t p = from[i];  // 0x00RRGGBB to 0x00BBGGRR
      picture.pixels[i] = (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
    }
  };
  std::string file;
  const double readMs = FastestMs(runs, read);
  const double bitmapMs = FastestMs(runs, [&] {
    read();
    wrenly::image::WriteBitmap(picture, file);
  });
  const double jpegMs = FastestMs(runs, [&] {
    read();
    wrenly::platform::EncodeJpeg(picture, 80, file);
  });
  const double writtenMs = FastestMs(runs, [&] {
    read();
    wrenly::image::WriteBitmap(picture, file);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) std::exit(1);
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
  });
  std::printf("%ux%u read %.2f bmp %.2f jpeg %.2f bmp+write %.2f\n", width, height, readMs,
              bitmapMs, jpegMs, writtenMs);
  XShmDetach(display, &segment);
  return 0;
}

// Plain points and rectangles in screen pixels.
#pragma once

namespace wrenly::platform {

struct Point {
  int x = 0;
  int y = 0;
};

// Right and bottom are exclusive, as Windows rectangles are.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

}  // namespace wrenly::platform

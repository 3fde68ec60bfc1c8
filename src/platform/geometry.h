// Plain points and rectangles in screen pixels.
#pragma once

#include <algorithm>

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

inline bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The part that both rectangles cover; empty (right <= left or bottom <= top) when none.
inline Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

}  // namespace wrenly::platform

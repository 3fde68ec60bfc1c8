// A page that scrolls through a buffer twice its height keeps every row that stays on it.
#include "platform/qt/scroll_buffer.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace wrenly::qt {
namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 10;

// Each row is drawn with a label of its own in every pixel, as the view draws a line's row.
void DrawRow(const PixelRows& page, int y, QRgb label) {
  std::fill(page.Row(y), page.Row(y) + page.width, label);
}

std::deque<QRgb> Labels(const PixelRows& page) {
  std::deque<QRgb> labels;
  for (int y = 0; y < page.height; ++y) {
    const QRgb* row = page.Row(y);
    for (int x = 1; x < page.width; ++x) EXPECT_EQ(row[x], row[0]) << "row " << y;
    labels.push_back(row[0]);
  }
  return labels;
}

TEST(ScrollBuffer, RowsThatStayKeepTheirPlaceAcrossEveryReturnToTheTop) {
  const std::vector<std::vector<int>> runs = {
      std::vector<int>(25, 1),  // a line at a time, past the buffer's end twice
      {3, 4, 9, 1, 5, 7, 2, 8, 6, 9, 9},
      {9, 9, 9, 9},  // all but one row each time
  };
  for (const std::vector<int>& run : runs) {
    std::vector<uchar> bytes(static_cast<std::size_t>(2 * kHeight * kWidth * 4));
    ScrollBuffer buffer(bytes.data(), kWidth, kHeight, kWidth * 4);
    QRgb next = 1;
    std::deque<QRgb> expected;
    for (int y = 0; y < kHeight; ++y) {
      DrawRow(buffer.Page(), y, next);
      expected.push_back(next++);
    }
    for (const int rows : run) {
      const PixelRows& page = buffer.Scroll(rows);
      ASSERT_EQ(page.Rect(), QRect(0, 0, kWidth, kHeight));
      for (int y = kHeight - rows; y < kHeight; ++y) {
        DrawRow(page, y, next);
        expected.pop_front();
        expected.push_back(next++);
      }
      EXPECT_EQ(Labels(page), expected) << "after a scroll by " << rows;
      EXPECT_EQ(page.bits,
                bytes.data() + static_cast<std::ptrdiff_t>(buffer.Origin()) * kWidth * 4);
    }
  }
}

TEST(ScrollBuffer, NoScrollOrAWholePageLeavesThePageAsItIs) {
  std::vector<uchar> bytes(static_cast<std::size_t>(2 * kHeight * kWidth * 4));
  ScrollBuffer buffer(bytes.data(), kWidth, kHeight, kWidth * 4);
  for (int y = 0; y < kHeight; ++y) DrawRow(buffer.Page(), y, static_cast<QRgb>(y));
  const std::deque<QRgb> drawn = Labels(buffer.Page());
  for (const int rows : {0, -2, kHeight, kHeight + 5}) {
    EXPECT_EQ(Labels(buffer.Scroll(rows)), drawn) << rows;
    EXPECT_EQ(buffer.Origin(), 0);
  }
}

}  // namespace
}  // namespace wrenly::qt

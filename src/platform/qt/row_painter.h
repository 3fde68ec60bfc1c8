// Rows of text drawn into an image from glyphs drawn once each.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <array>
#include <unordered_map>

#include "platform/qt/scroll_buffer.h"

namespace wrenly::qt {

// Qt lays out and shapes every string it draws, which costs a recorded line more than all else
// its showing does. The recorder's lines need no shaping: the painter draws each character once
// into a cell of its own, and a row is its characters' cells side by side. Text of the darker
// colour wins where cells overlap, so a glyph that leans into its neighbour's cell keeps its
// pixels (the lighter colour wins where the text is the lighter one).
class RowPainter {
 public:
  RowPainter(const QFont& font, QColor text, QColor base, int lineHeight, int ascent);

  // Draws `line` into `page` over the row of `lineHeight` pixels that begins at `top`, starting
  // at x = `left`, on the base colour.
  void Draw(const PixelRows& page, int left, int top, const QString& line);

 private:
  struct Glyph {
    QImage image;  // the character at x = kOverhang, on the base colour
    // The image's pixels, read without going through the image's shared data.
    PixelRows cell;
    int advance;
  };
  const Glyph& GlyphOf(char32_t character);
  void Compose(QRgb* row, const QRgb* cell, int count) const;

  QFont font_;
  QFontMetrics metrics_;
  QColor text_;
  QRgb base_;
  int lineHeight_;
  int ascent_;
  bool darkText_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  // Recorded lines are mostly ASCII: their glyphs are found without a hash.
  std::array<const Glyph*, 128> ascii_{};
};

}  // namespace wrenly::qt

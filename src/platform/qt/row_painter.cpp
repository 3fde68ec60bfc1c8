// Rows of text drawn into an image from glyphs drawn once each.
#include "platform/qt/row_painter.h"

#include <QPainter>
#include <algorithm>

namespace wrenly::qt {
namespace {

// How far a glyph may reach beyond its advance on either side.
constexpr int kOverhang = 4;
// Titles can bring many characters; past this many the cells are drawn afresh.
constexpr std::size_t kMostGlyphs = 4096;

}  // namespace

RowPainter::RowPainter(const QFont& font, QColor text, QColor base, int lineHeight, int ascent)
    : font_(font),
      metrics_(font),
      text_(text),
      base_(base.rgb()),
      lineHeight_(lineHeight),
      ascent_(ascent),
      darkText_(text.lightness() <= base.lightness()) {}

const RowPainter::Glyph& RowPainter::GlyphOf(char32_t character) {
  if (character < ascii_.size() && ascii_[character] != nullptr) return *ascii_[character];
  if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
  if (glyphs_.size() >= kMostGlyphs) {
    glyphs_.clear();
    ascii_.fill(nullptr);
  }
  const QString text = QString::fromUcs4(&character, 1);
  const int advance = std::max(0, metrics_.horizontalAdvance(text));
  QImage cell(advance + 2 * kOverhang, lineHeight_, QImage::Format_RGB32);
  cell.fill(base_);
  QPainter painter(&cell);
  painter.setFont(font_);
  painter.setPen(text_);
  painter.drawText(kOverhang, ascent_, text);
  painter.end();
  Glyph& glyph = glyphs_.emplace(character, Glyph{std::move(cell), {}, advance}).first->second;
  glyph.cell = {glyph.image.bits(), glyph.image.bytesPerLine(), glyph.image.width(),
                glyph.image.height()};
  if (character < ascii_.size()) ascii_[character] = &glyph;
  return glyph;
}

void RowPainter::Draw(const PixelRows& page, int left, int top, const QString& line) {
  const int width = page.width;
  const int first = std::max(0, top);
  const int bottom = std::min(page.height, top + lineHeight_);
  if (first >= bottom) return;
  for (int y = first; y < bottom; ++y) std::fill(page.Row(y), page.Row(y) + width, base_);
  int x = left;
  const QChar* const end = line.constEnd();
  for (const QChar* at = line.constBegin(); at != end && x < width; ++at) {
    char32_t character = at->unicode();
    if (at->isHighSurrogate() && at + 1 != end && (at + 1)->isLowSurrogate()) {
      character = QChar::surrogateToUcs4(*at, *(at + 1));
      ++at;
    }
    const Glyph& glyph = GlyphOf(character);
    const int cellLeft = x - kOverhang;
    const int from = std::max(0, -cellLeft);
    const int to = std::min(glyph.cell.width, width - cellLeft);
    for (int y = first; y < bottom; ++y) {
      Compose(page.Row(y) + cellLeft + from, glyph.cell.Row(y - top) + from, to - from);
    }
    x += glyph.advance;
  }
}

// Per colour channel, the text's side wins. Taken byte by byte (the alpha bytes are opaque on
// both sides), the loop compiles to vector instructions.
void RowPainter::Compose(QRgb* row, const QRgb* cell, int count) const {
  auto* const to = reinterpret_cast<uchar*>(row);
  const auto* const from = reinterpret_cast<const uchar*>(cell);
  const int bytes = 4 * count;
  if (darkText_) {
    for (int i = 0; i < bytes; ++i) to[i] = std::min(to[i], from[i]);
  } else {
    for (int i = 0; i < bytes; ++i) to[i] = std::max(to[i], from[i]);
  }
}

}  // namespace wrenly::qt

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
      base_(base),
      lineHeight_(lineHeight),
      ascent_(ascent),
      darkText_(text.lightness() <= base.lightness()) {}

const RowPainter::Glyph& RowPainter::GlyphOf(char32_t character) {
  if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
  if (glyphs_.size() >= kMostGlyphs) glyphs_.clear();
  const QString text = QString::fromUcs4(&character, 1);
  const int advance = std::max(0, metrics_.horizontalAdvance(text));
  QImage cell(advance + 2 * kOverhang, lineHeight_, QImage::Format_RGB32);
  cell.fill(base_);
  QPainter painter(&cell);
  painter.setFont(font_);
  painter.setPen(text_);
  painter.drawText(kOverhang, ascent_, text);
  painter.end();
  return glyphs_.emplace(character, Glyph{std::move(cell), advance}).first->second;
}

void RowPainter::Draw(QImage& image, int left, int top, const QString& line) {
  const int bottom = std::min(image.height(), top + lineHeight_);
  const QRgb base = base_.rgb();
  for (int y = std::max(0, top); y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row, row + image.width(), base);
  }
  int x = left;
  for (const char32_t character : line.toUcs4()) {
    if (x >= image.width()) break;
    const Glyph& glyph = GlyphOf(character);
    const int cellLeft = x - kOverhang;
    const int from = std::max(0, -cellLeft);
    const int to = std::min(glyph.cell.width(), image.width() - cellLeft);
    for (int y = std::max(0, top); y < bottom; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y)) + cellLeft;
      const auto* cell = reinterpret_cast<const QRgb*>(glyph.cell.constScanLine(y - top));
      for (int i = from; i < to; ++i) {
        // Per colour channel, the text's side wins.
        const QRgb a = row[i];
        const QRgb b = cell[i];
        row[i] = darkText_ ? qRgb(std::min(qRed(a), qRed(b)), std::min(qGreen(a), qGreen(b)),
                                  std::min(qBlue(a), qBlue(b)))
                           : qRgb(std::max(qRed(a), qRed(b)), std::max(qGreen(a), qGreen(b)),
                                  std::max(qBlue(a), qBlue(b)));
      }
    }
    x += glyph.advance;
  }
}

}  // namespace wrenly::qt

// The recorder's lines while nobody edits them.
#include "platform/qt/recorded_lines_view.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace wrenly::qt {
namespace {

// Where an editor's page begins its text, so that the switch to the editor moves no line.
constexpr int kMargin = 4;
// How long the scroll bar may lag behind the lines. Its groove is tall enough that Qt paints it
// on several threads, which costs more than the lines themselves.
constexpr int kScrollBarLagMs = 250;

}  // namespace

RecordedLinesView::RecordedLinesView(QWidget* parent, std::function<void(QPoint)> startEditing)
    : QAbstractScrollArea(parent),
      lineHeight_(std::max(1, fontMetrics().height())),
      startEditing_(std::move(startEditing)) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
  scrollBarDue_.setSingleShot(true);
  scrollBarDue_.setInterval(kScrollBarLagMs);
  QObject::connect(&scrollBarDue_, &QTimer::timeout, [this] { SyncScrollBar(); });
}

void RecordedLinesView::Append(const QString& text) {
  const bool atBottom = top_ == LastTop();
  const int first = static_cast<int>(lines_.size());
  // A title may hold line breaks of any kind; they break it as they would in the editor.
  QString breaks = text;
  if (breaks.contains(u'\r'))
    breaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  for (const QStringView line : QStringView(breaks).split(u'\n')) lines_.push_back(line.toString());
  // Scrolling moves the rows on the screen and paints only the strip it uncovers.
  if (atBottom) ScrollTo(LastTop());
  UpdateLines(first, static_cast<int>(lines_.size()));
  if (!scrollBarDue_.isActive()) scrollBarDue_.start();
}

void RecordedLinesView::SyncScrollBar() {
  QScrollBar& bar = *verticalScrollBar();
  bar.setPageStep(FullRows());
  bar.setRange(0, LastTop());
  bar.setValue(top_);
}

QString RecordedLinesView::Text() const {
  QString text;
  for (const QString& line : lines_) {
    if (&line != &lines_.front()) text += u'\n';
    text += line;
  }
  return text;
}

int RecordedLinesView::TopLine() const { return top_; }

void RecordedLinesView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const QRect area = event->rect();
  const int top = TopLine();
  const int firstRow = std::max(0, (area.top() - kMargin) / lineHeight_);
  const int lastRow = (area.bottom() - kMargin) / lineHeight_;
  const int ascent = fontMetrics().ascent();
  const int count = static_cast<int>(lines_.size());
  for (int row = firstRow; row <= lastRow && top + row < count; ++row) {
    painter.drawText(kMargin, kMargin + row * lineHeight_ + ascent,
                     lines_[static_cast<std::size_t>(top + row)]);
  }
}

void RecordedLinesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SyncScrollBar();
}

// The scroll bar moved, by the user or by its range: the page follows it.
void RecordedLinesView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  ScrollTo(verticalScrollBar()->value());
}

void RecordedLinesView::ScrollTo(int top) {
  if (top == top_) return;
  viewport()->scroll(0, (top_ - top) * lineHeight_);
  top_ = top;
}

void RecordedLinesView::mousePressEvent(QMouseEvent* event) {
  startEditing_(event->position().toPoint());
}

void RecordedLinesView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
      reason == Qt::ShortcutFocusReason) {
    startEditing_({-1, -1});
  }
}

int RecordedLinesView::FullRows() const {
  return std::max(1, (viewport()->height() - kMargin) / lineHeight_);
}

int RecordedLinesView::LastTop() const {
  return std::max(0, static_cast<int>(lines_.size()) - FullRows());
}

void RecordedLinesView::UpdateLines(int first, int end) {
  const int top = TopLine();
  const int from = std::max(first, top) - top;
  const int to = end - top;
  if (to <= from) return;
  viewport()->update(0, kMargin + from * lineHeight_, viewport()->width(),
                     (to - from) * lineHeight_);
}

}  // namespace wrenly::qt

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

// Where an editor's page begins its text, so that the switch to the editor moves no line: the
// first line keeps the document's margin above it, a page scrolled down begins at its top.
constexpr int kMargin = 4;
// How far the scroll bar may lag behind lines that keep coming: catching up wakes Qt's thread,
// whose repaint of the bar costs more than the lines themselves. Once the lines pause, the bar
// catches up at once.
constexpr int kScrollBarLagLines = 250;

// A viewport that Qt neither paints nor clears: the view's surface draws its window.
class DirectViewport final : public QWidget {
 public:
  DirectViewport() {
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QPaintEngine* paintEngine() const override { return nullptr; }
};

}  // namespace

RecordedLinesView::RecordedLinesView(QWidget* parent, std::function<void(QPoint)> startEditing)
    : QAbstractScrollArea(parent),
      surface_(DirectSurface::Open()),
      lineHeight_(std::max(1, fontMetrics().height())),
      ascent_(fontMetrics().ascent()),
      base_(palette().color(QPalette::Base)),
      startEditing_(std::move(startEditing)) {
  if (surface_) {
    setViewport(new DirectViewport);
    rowPainter_ = std::make_unique<RowPainter>(font(), palette().color(QPalette::Text),
                                               palette().color(QPalette::Base), lineHeight_,
                                               fontMetrics().ascent());
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
}

RecordedLinesView::~RecordedLinesView() {
  const std::lock_guard lock(mutex_);
  if (surface_) surface_->Bind(0);
}

void RecordedLinesView::Append(const QString& text, bool fromQtThread) {
  bool catchUp = false;
  {
    const std::lock_guard lock(mutex_);
    const bool atBottom = top_ == LastTop();
    const int first = static_cast<int>(lines_.size());
    // A title may hold line breaks of any kind; they break it as they would in the editor.
    QString breaks = text;
    if (breaks.contains(u'\r'))
      breaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (qsizetype start = 0;;) {
      const qsizetype end = breaks.indexOf(u'\n', start);
      lines_.push_back(breaks.mid(start, end < 0 ? -1 : end - start));
      if (end < 0) break;
      start = end + 1;
    }
    if (atBottom && LastTop() != top_) {
      ScrollTo(LastTop());  // shows the new lines too
    } else {
      ShowRows(first, static_cast<int>(lines_.size()));
    }
    const int behind = linesBehind_;
    linesBehind_ += static_cast<int>(lines_.size()) - first;
    catchUp = behind / kScrollBarLagLines != linesBehind_ / kScrollBarLagLines;
  }
  // Lines that Qt's own thread brings (a tool's) come one at a time, with no pause to wait for.
  if (catchUp || fromQtThread) AskForScrollBar();
}

void RecordedLinesView::CatchUpScrollBar() {
  bool behind = false;
  {
    const std::lock_guard lock(mutex_);
    behind = linesBehind_ > 0;
  }
  if (behind) AskForScrollBar();
}

void RecordedLinesView::AskForScrollBar() {
  QMetaObject::invokeMethod(
      this, [this] { SyncScrollBar(); }, Qt::QueuedConnection);
}

void RecordedLinesView::SyncScrollBar() {
  int rows = 0;
  int last = 0;
  int top = 0;
  {
    const std::lock_guard lock(mutex_);
    linesBehind_ = 0;
    rows = FullRows();
    last = LastTop();
    top = top_;
  }
  // The bar's moves come back through scrollContentsBy, which takes the lock.
  QScrollBar& bar = *verticalScrollBar();
  bar.setPageStep(rows);
  bar.setRange(0, last);
  bar.setValue(top);
}

QString RecordedLinesView::Text() const {
  const std::lock_guard lock(mutex_);
  QString text;
  for (const QString& line : lines_) {
    if (&line != &lines_.front()) text += u'\n';
    text += line;
  }
  return text;
}

int RecordedLinesView::TopLine() const {
  const std::lock_guard lock(mutex_);
  return top_;
}

bool RecordedLinesView::viewportEvent(QEvent* event) {
  // The window exists once the viewport is shown; from then on the surface draws into it.
  if (surface_ && event->type() == QEvent::Show) {
    const auto window = static_cast<unsigned long>(viewport()->winId());
    const std::lock_guard lock(mutex_);
    surface_->Bind(window);
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void RecordedLinesView::paintEvent(QPaintEvent* event) {
  const std::lock_guard lock(mutex_);
  if (surface_) {
    surface_->Put(event->rect());
    return;
  }
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const QRect area = event->rect();
  const int count = static_cast<int>(lines_.size());
  const int lastRow = (area.bottom() - RowsTop()) / lineHeight_;
  for (int row = std::max(0, (area.top() - RowsTop()) / lineHeight_);
       row <= lastRow && top_ + row < count; ++row) {
    painter.drawText(kMargin, RowsTop() + row * lineHeight_ + ascent_,
                     lines_[static_cast<std::size_t>(top_ + row)]);
  }
}

void RecordedLinesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  {
    const std::lock_guard lock(mutex_);
    pageSize_ = viewport()->size();
    if (surface_) {
      surface_->Resize(pageSize_);
      DrawPage();
    }
  }
  SyncScrollBar();
}

// The scroll bar moved, by the user or by its range: the page follows it.
void RecordedLinesView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  const std::lock_guard lock(mutex_);
  ScrollTo(verticalScrollBar()->value());
}

void RecordedLinesView::ScrollTo(int top) {
  if (top == top_) return;
  const int oldTop = top_;
  const int shift = (top - oldTop) * lineHeight_;
  top_ = top;
  if (!surface_) {
    QMetaObject::invokeMethod(viewport(), qOverload<>(&QWidget::update), Qt::QueuedConnection);
    return;
  }
  const int height = surface_->Page().height;
  if (shift < 0 || shift >= height || oldTop == 0) {
    DrawPage();  // up, a page or more, or off the first page and its margin
    return;
  }
  // Down a few lines, as a recording goes: the rows still on the page move up, and only the
  // band uncovered below is drawn.
  const QRect page = surface_->Scroll(shift).Rect();
  DrawBand(height - shift, height);
  surface_->Put(page);
}

void RecordedLinesView::ShowRows(int first, int end) {
  const int from = std::max(first, top_) - top_;
  const int to = end - top_;
  if (to <= from) return;
  const QRect rows(0, RowsTop() + from * lineHeight_, pageSize_.width(), (to - from) * lineHeight_);
  if (!surface_) {
    QMetaObject::invokeMethod(
        viewport(), [viewport = viewport(), rows] { viewport->update(rows); },
        Qt::QueuedConnection);
    return;
  }
  DrawBand(rows.top(), rows.bottom() + 1);
  surface_->Put(rows);
}

// Only the band is drawn, rows that cross its edges cut there: a line scrolled in draws its
// height of pixels, not the two rows it overlaps.
void RecordedLinesView::DrawBand(int top, int bottom) {
  const PixelRows band = surface_->Page().Slice(top, bottom);
  const int count = static_cast<int>(lines_.size());
  for (int row = std::max(0, (top - RowsTop()) / lineHeight_);
       RowsTop() + row * lineHeight_ < top + band.height; ++row) {
    const int line = top_ + row;
    rowPainter_->Draw(band, kMargin, RowsTop() + row * lineHeight_ - top,
                      line < count ? lines_[static_cast<std::size_t>(line)] : QString());
  }
}

void RecordedLinesView::DrawPage() {
  const PixelRows& page = surface_->Page();
  if (page.bits == nullptr) return;
  page.Fill(base_.rgb());
  DrawBand(0, page.height);
  surface_->Put(page.Rect());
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

int RecordedLinesView::RowsTop() const { return top_ == 0 ? kMargin : 0; }

int RecordedLinesView::FullRows() const {
  return std::max(1, (pageSize_.height() - RowsTop()) / lineHeight_);
}

int RecordedLinesView::LastTop() const {
  const int count = static_cast<int>(lines_.size());
  if (count * lineHeight_ <= pageSize_.height() - kMargin) return 0;
  return std::max(0, count - std::max(1, pageSize_.height() / lineHeight_));
}

}  // namespace wrenly::qt

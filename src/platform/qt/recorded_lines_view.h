// The recorder's lines while nobody edits them.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/qt/direct_surface.h"
#include "platform/qt/row_painter.h"

namespace wrenly::qt {

// A text area that lays out nothing: each line is one row, and only new rows are drawn. An
// editor relays out and repaints its whole page for every line that comes, which costs a
// recording more than all else it does. The view only shows; the first click or Tab into it
// asks for the editor.
//
// Lines may come from any thread. Where the screen allows, the view draws them itself at once
// onto its own window (a DirectSurface), so that a recording never wakes Qt's thread for them;
// elsewhere it asks Qt's thread to paint them.
class RecordedLinesView final : public QAbstractScrollArea {
 public:
  // `startEditing` gets the point of the click (viewport coordinates), or (-1, -1) for the
  // keyboard; it runs from within the view's event handling.
  RecordedLinesView(QWidget* parent, std::function<void(QPoint)> startEditing);
  ~RecordedLinesView() override;

  // `text`: lines separated by '\n'. Any thread; `fromQtThread` tells whether it is Qt's.
  void Append(const QString& text, bool fromQtThread);
  // The lines have paused: the scroll bar follows them now. Any thread.
  void CatchUpScrollBar();
  // The lines separated by '\n', as an editor gives its text.
  QString Text() const;
  // The line at the top of the page.
  int TopLine() const;

 protected:
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // With `mutex_` held:
  int RowsTop() const;  // where the page's first row begins
  int FullRows() const;
  int LastTop() const;  // the top line of the last page
  void ScrollTo(int top);
  void ShowRows(int first, int end);  // lines [first, end), where they are on the page
  // Into the surface's page, which shows what is drawn:
  void DrawBand(int top, int bottom);  // the page's pixel rows [top, bottom)
  void DrawPage();

  // The scroll bar follows the lines when they pause, and now and then while they keep coming;
  // not at every line.
  void AskForScrollBar();
  void SyncScrollBar();

  mutable std::mutex mutex_;
  std::vector<QString> lines_;
  int top_ = 0;
  QSize pageSize_;                          // the viewport's, for other threads
  std::unique_ptr<DirectSurface> surface_;  // null: Qt paints
  std::unique_ptr<RowPainter> rowPainter_;  // with the surface
  // What drawing on another thread may not ask the widget for.
  const int lineHeight_;
  const int ascent_;
  const QColor base_;
  int linesBehind_ = 0;  // with `mutex_` held: lines added since the bar last caught up
  std::function<void(QPoint)> startEditing_;
};

}  // namespace wrenly::qt

// The recorder's lines while nobody edits them.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace wrenly::qt {

// A text area that lays out nothing: each line is one row, new lines are painted alone and the
// rows already shown are moved on the screen as they scroll. An editor relays out and repaints
// its whole page for every line that comes, which costs a recording more than all else it does.
// The view only shows; the first click or Tab into it asks for the editor.
class RecordedLinesView final : public QAbstractScrollArea {
 public:
  // `startEditing` gets the point of the click (viewport coordinates), or (-1, -1) for the
  // keyboard; it runs from within the view's event handling.
  RecordedLinesView(QWidget* parent, std::function<void(QPoint)> startEditing);

  // `text`: lines separated by '\n'.
  void Append(const QString& text);
  // The lines separated by '\n', as an editor gives its text.
  QString Text() const;
  // The line at the top of the page.
  int TopLine() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  int FullRows() const;
  int LastTop() const;  // the top line of the last page
  void ScrollTo(int top);
  // The scroll bar follows the lines a few times a second, not at every line.
  void SyncScrollBar();
  void UpdateLines(int first, int end);

  std::vector<QString> lines_;
  int lineHeight_;
  int top_ = 0;
  QTimer scrollBarDue_;
  std::function<void(QPoint)> startEditing_;
};

}  // namespace wrenly::qt

// A modal Qt message box with the buttons and answers of the Windows flags.
#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/qt/box_style.h"
#include "platform/qt/stop_watch.h"

namespace wrenly::qt {

namespace {

namespace id = platform::id;

QMessageBox::StandardButton StandardButtonOf(int answer) {
  switch (answer) {
    case id::kCancel:
      return QMessageBox::Cancel;
    case id::kAbort:
      return QMessageBox::Abort;
    case id::kRetry:
      return QMessageBox::Retry;
    case id::kIgnore:
      return QMessageBox::Ignore;
    case id::kYes:
      return QMessageBox::Yes;
    case id::kNo:
      return QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon QtIconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kStop:
      return QMessageBox::Critical;
    case BoxIcon::kQuestion:
      return QMessageBox::Question;
    case BoxIcon::kExclamation:
      return QMessageBox::Warning;
    case BoxIcon::kInformation:
      return QMessageBox::Information;
    case BoxIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

// QMessageBox picks an Escape button by itself (No, Abort) where Windows has none; this box keeps
// Escape and closing to the style's rule, and takes the focus once it is shown when asked to.
class StyledBox : public QMessageBox {
 public:
  explicit StyledBox(const BoxStyle& style) : style_(style) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (style_.escape_answer == 0 && event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (style_.escape_answer == 0) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (style_.take_focus) {
      raise();
      activateWindow();
    }
  }

 private:
  BoxStyle style_;
};

}  // namespace

int RunMessageBox(const std::string& text_utf8, const std::string& title_utf8, unsigned flags) {
  const BoxStyle style = StyleOf(flags);
  StyledBox box(style);
  box.setWindowTitle(QString::fromStdString(title_utf8));
  // Macro texts are shown as written, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text_utf8));
  box.setIcon(QtIconOf(style.icon));
  box.setWindowFlag(Qt::WindowStaysOnTopHint, style.on_top);
  if (style.escape_answer == 0) {
    box.setWindowFlag(Qt::CustomizeWindowHint);
    box.setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const int answer : style.buttons) {
    QPushButton* button = box.addButton(StandardButtonOf(answer));
    answers.emplace_back(button, answer);
    if (answer == style.default_answer) box.setDefaultButton(button);
    if (answer == style.escape_answer) box.setEscapeButton(button);
  }
  CloseWhenStopped(box);
  box.exec();
  for (const auto& [button, answer] : answers) {
    if (box.clickedButton() == button) return answer;
  }
  return 0;
}

}  // namespace wrenly::qt

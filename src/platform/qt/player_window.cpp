// The player's window in Qt: one widget that shows the menu, and later the step display's memo.
#include "platform/qt/player_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "common/text/encoding.h"
#include "platform/qt/box_title.h"
#include "platform/qt/stop_watch.h"

namespace wrenly::qt {

namespace {

constexpr int kStopPollMs = 50;

QString FromCp932(std::string_view text) { return QString::fromStdString(text::Cp932ToUtf8(text)); }

std::string ToCp932(const QString& text) { return text::Utf8ToCp932(text.toStdString()); }

// The captions have no mnemonics: a typed character picks the first item that begins with it,
// as the Windows menus do for captions without one.
class KeyMenu : public QMenu {
 public:
  using QMenu::QMenu;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint()) {
      for (QAction* action : actions()) {
        if (action->property("caption").toString().startsWith(typed, Qt::CaseInsensitive)) {
          setActiveAction(action);
          QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
          QMenu::keyPressEvent(&enter);
          return;
        }
      }
    }
    QMenu::keyPressEvent(event);
  }
};

class PlayerWindow : public QWidget {
 public:
  PlayerWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    memo_ = new QPlainTextEdit(this);
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo_->hide();
    layout->addWidget(memo_);
    Frameless();
  }

  void Frameless() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  }

  void Place(const WindowPlace& place) {
    setGeometry(place.left, place.top, place.width, place.height);
  }

  QPlainTextEdit& memo() { return *memo_; }

 private:
  QPlainTextEdit* memo_;
};

PlayerWindow& Window() {
  static PlayerWindow* window = new PlayerWindow;
  return *window;
}

// Qt reads "(patterns)" at the end of a filter; the system's patterns match names in any letter
// case, so each is given in both.
QString QtFilter(std::string_view filter) {
  const std::size_t bar = filter.find('|');
  const QString description = FromCp932(filter.substr(0, bar));
  QStringList patterns;
  if (bar != std::string_view::npos) {
    for (const QString& pattern :
         FromCp932(filter.substr(bar + 1)).split(';', Qt::SkipEmptyParts)) {
      patterns << pattern.toUpper() << pattern.toLower();
    }
  }
  patterns.removeDuplicates();
  return description + " (" + patterns.join(' ') + ")";
}

}  // namespace

int ShowPlayerMenu(const WindowPlace& place, const std::vector<std::string>& captions,
                   std::string_view title) {
  PlayerWindow& window = Window();
  window.setWindowTitle(QString::fromStdString(BoxTitle(title)));
  window.setAttribute(Qt::WA_ShowWithoutActivating, false);
  window.Place(place);
  window.show();
  window.raise();
  KeyMenu menu(&window);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const QString caption = FromCp932(captions[i]);
    QAction* action = menu.addAction(QString(caption).replace('&', "&&"));
    action->setData(static_cast<int>(i));
    action->setProperty("caption", caption);
  }
  QTimer stopPoll;
  QObject::connect(&stopPoll, &QTimer::timeout, &menu, [&menu] {
    if (StopAsked()) menu.close();
  });
  stopPoll.start(kStopPollMs);
  QAction* picked = menu.exec(window.mapToGlobal(QPoint(0, window.height())));
  // The keyboard goes back to the window the user came from, which the macro works in.
  window.hide();
  QApplication::processEvents();
  return picked != nullptr && !StopAsked() ? picked->data().toInt() : -1;
}

std::optional<std::string> AskOpenFile(std::string_view filter) {
  QFileDialog dialog(&Window());
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(QtFilter(filter));
  CloseWhenStopped(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToCp932(dialog.selectedFiles().first());
}

// The display leaves the keyboard with the window the macro works in.
void ShowStepDisplay(const WindowPlace& place, int fontSize, std::string_view title) {
  PlayerWindow& window = Window();
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  window.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  window.setWindowTitle(QString::fromStdString(BoxTitle(title)));
  QFont font = window.memo().font();
  if (fontSize > 0) font.setPointSize(fontSize);
  window.memo().setFont(font);
  window.memo().show();
  window.Place(place);
  window.show();
  QApplication::processEvents();
}

void AppendStepLine(std::string_view line) {
  QPlainTextEdit& memo = Window().memo();
  memo.appendPlainText(FromCp932(line));
  memo.repaint();
  QApplication::processEvents();
}

void EndStepDisplay(int width, int height) {
  PlayerWindow& window = Window();
  const QPoint corner = window.pos();
  window.Frameless();
  window.Place({corner.x(), corner.y(), width, height});
  window.show();
  QApplication::processEvents();
}

std::string StepText() {
  const QString text = Window().memo().toPlainText();
  return text.isEmpty() ? std::string() : ToCp932(text) + "\n";
}

}  // namespace wrenly::qt

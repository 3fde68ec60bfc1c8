// The recorder's window on X11, laid out as the recorder's window is everywhere.
#include "platform/qt/recorder_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <string>
#include <string_view>

#include "common/text/encoding.h"
#include "platform/qt/box_title.h"
#include "platform/qt/message_box.h"
#include "platform/qt/stop_watch.h"

namespace wrenly::qt {
namespace {

constexpr int kPanelHeight = 53;
constexpr int kStopCheckMs = 200;

// The main window: its close box is the owner's to handle.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(platform::RecorderFormOwner& owner) : owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    owner_.Closed();
  }
  void resizeEvent(QResizeEvent* event) override;
  // The keyboard goes to the quit button whenever the window becomes active.
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) quit->setFocus();
  }

 public:
  QPlainTextEdit* memo = nullptr;
  QWidget* panel = nullptr;
  QPushButton* quit = nullptr;
  QPushButton* stop = nullptr;

 private:
  platform::RecorderFormOwner& owner_;
};

// The buttons share the panel's width: the quit button's left edge is a third of what the two
// leave free, the stop button follows after a third of what they leave of the window's width.
void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  memo->setGeometry(0, 0, width(), std::max(0, height() - kPanelHeight));
  panel->setGeometry(0, std::max(0, height() - kPanelHeight), width(), kPanelHeight);
  const int quitLeft = (panel->width() - quit->width() - stop->width()) / 3;
  quit->move(quitLeft, quit->y());
  stop->move(
      quitLeft + quit->width() + (frameGeometry().width() - quit->width() - stop->width()) / 3,
      stop->y());
}

QPushButton* Button(QWidget* panel, const char* utf8, QRect place) {
  auto* button = new QPushButton(QString::fromUtf8(utf8), panel);
  button->setGeometry(place);
  return button;
}

}  // namespace

struct QtRecorderForm::Parts {
  platform::RecorderFormOwner& owner;
  std::string title;  // UTF-8
  platform::Rect place;
  FormWidget window;
  QEventLoop loop;
  QTimer showLines;
  QTimer stopCheck;
  std::unique_ptr<QSocketNotifier> input;
  std::string pending;  // lines (code page 932) not shown yet, each begun by a line break

  explicit Parts(platform::RecorderFormOwner& formOwner) : owner(formOwner), window(formOwner) {}
  // Every line of a tick goes in as one edit, converted at once: the text area lays out,
  // scrolls and paints once for them, not once a line.
  void ShowPending() {
    if (pending.empty()) return;
    QPlainTextEdit& memo = *window.memo;
    QScrollBar& bar = *memo.verticalScrollBar();
    const bool atBottom = bar.value() == bar.maximum();
    QTextCursor end(memo.document());
    // Inside an edit block the cursor does not lay out the last line to learn its x.
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    const std::string_view lines =
        std::string_view(pending).substr(memo.document()->isEmpty() ? 1 : 0);
    end.insertText(QString::fromStdString(text::Cp932ToUtf8(lines)));
    end.endEditBlock();
    pending.clear();
    if (atBottom) bar.setValue(bar.maximum());
  }
};

QtRecorderForm::QtRecorderForm(platform::RecorderFormOwner& owner,
                               const platform::RecorderFormSpec& spec, int inputFd)
    : parts_(std::make_unique<Parts>(owner)) {
  Parts& p = *parts_;
  p.title = BoxTitle(spec.caption);
  p.place = spec.outer;
  FormWidget& w = p.window;
  w.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  w.setWindowTitle(QString::fromStdString(p.title));
  QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"));
  font.setPixelSize(12);
  w.setFont(font);
  w.memo = new QPlainTextEdit(&w);
  // Recorded lines are no edits of the user's to undo, and an undo stack of every one of them
  // would grow with the recording.
  w.memo->setUndoRedoEnabled(false);
  w.panel = new QWidget(&w);
  w.quit = Button(w.panel, "終了(&Q)", {4, 4, 60, 25});
  w.stop = Button(w.panel, "停止(&S)", {72, 4, 60, 25});
  auto* timeCount = new QCheckBox(QString::fromUtf8("時間も計測"), w.panel);
  timeCount->setGeometry(4, 32, 85, 17);
  QPushButton* colour = Button(w.panel, "色", {84, 30, 25, 20});
  QPushButton* title = Button(w.panel, "タ", {112, 30, 25, 20});
  const platform::Rect& outer = spec.outer;
  w.setGeometry(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);

  QObject::connect(w.quit, &QPushButton::clicked, [&owner] { owner.Quit(); });
  QObject::connect(w.stop, &QPushButton::clicked, [&w, &owner] {
    const bool stopping = w.stop->text() == QString::fromUtf8("停止(&S)");
    w.stop->setText(QString::fromUtf8(stopping ? "再開(&S)" : "停止(&S)"));
    owner.StopOrResume(stopping);
  });
  QObject::connect(timeCount, &QCheckBox::toggled, [&owner](bool on) { owner.TimeCount(on); });
  QObject::connect(colour, &QPushButton::clicked, [&owner] { owner.Colour(); });
  QObject::connect(title, &QPushButton::clicked, [&owner] { owner.Title(); });

  p.showLines.setSingleShot(true);
  p.showLines.setInterval(spec.intervalMs);
  QObject::connect(&p.showLines, &QTimer::timeout, [&p] { p.ShowPending(); });
  p.stopCheck.setInterval(kStopCheckMs);
  QObject::connect(&p.stopCheck, &QTimer::timeout, [&owner, this] {
    if (const int code = owner.StopRequested()) End(code);
  });
  p.input = std::make_unique<QSocketNotifier>(inputFd, QSocketNotifier::Read);
  QObject::connect(p.input.get(), &QSocketNotifier::activated, [&owner] { owner.InputReady(); });
  WatchStop(
      [](void* context) {
        return static_cast<platform::RecorderFormOwner*>(context)->StopRequested();
      },
      &owner);
}

QtRecorderForm::~QtRecorderForm() { WatchStop(nullptr, nullptr); }

int QtRecorderForm::Run() {
  Parts& p = *parts_;
  p.window.show();
  p.window.quit->setFocus();
  // The options give the frame's size; the window manager tells the frame's margins only once
  // the window is shown.
  QTimer::singleShot(100, &p.window, [&p] {
    const QRect frame = p.window.frameGeometry();
    const QRect inside = p.window.geometry();
    const int width = p.place.right - p.place.left - (frame.width() - inside.width());
    const int height = p.place.bottom - p.place.top - (frame.height() - inside.height());
    p.window.resize(std::max(1, width), std::max(1, height));
    p.window.move(p.place.left, p.place.top);
  });
  p.stopCheck.start();
  if (const int code = p.owner.StopRequested()) return code;
  return p.loop.exec();
}

void QtRecorderForm::End(int code) { parts_->loop.exit(code); }

void QtRecorderForm::Append(std::string_view line) {
  parts_->pending += '\n';
  parts_->pending += line;
  if (!parts_->showLines.isActive()) parts_->showLines.start();
}

std::string QtRecorderForm::MemoText() {
  parts_->ShowPending();
  return parts_->window.memo->toPlainText().toStdString();
}

platform::Rect QtRecorderForm::OuterRect() {
  const QRect frame = parts_->window.frameGeometry();
  return {frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
}

void QtRecorderForm::After(int ms, std::function<void()> then) {
  QTimer::singleShot(ms, &parts_->window, std::move(then));
}

std::optional<std::string> QtRecorderForm::AskSavePath() {
  QFileDialog dialog(&parts_->window);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QString::fromUtf8("Wrenly マクロファイル (*.MAC)"));
  dialog.setDefaultSuffix(QStringLiteral("MAC"));
  // The recorder asks before it replaces a file, with its own question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  CloseWhenStopped(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return text::Utf8NameToCp932(dialog.selectedFiles().front().toStdString());
}

int QtRecorderForm::AskMessageBox(std::string_view text, unsigned flags) {
  return RunMessageBox(text::Cp932ToUtf8(text), parts_->title, flags);
}

}  // namespace wrenly::qt

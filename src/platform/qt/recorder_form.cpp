// The recorder's window on X11, laid out as the recorder's window is everywhere.
#include "platform/qt/recorder_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "common/text/encoding.h"
#include "platform/qt/box_title.h"
#include "platform/qt/input_pacer.h"
#include "platform/qt/message_box.h"
#include "platform/qt/recorded_lines_view.h"
#include "platform/qt/stop_wake.h"
#include "platform/qt/stop_watch.h"

namespace wrenly::qt {
namespace {

constexpr int kPanelHeight = 53;

// The main window: its close box is the owner's to handle.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(std::function<void()> closed) : closed_(std::move(closed)) {}

  // The frame's place on the screen, which the input's thread may read.
  platform::Rect Outer() {
    const std::lock_guard lock(outerLock_);
    return outer_;
  }
  void RememberOuter() {
    const QRect frame = frameGeometry();
    const std::lock_guard lock(outerLock_);
    outer_ = {frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    closed_();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    RememberOuter();
  }
  void resizeEvent(QResizeEvent* event) override;
  // The keyboard goes to the quit button whenever the window becomes active.
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) quit->setFocus();
  }

 public:
  QWidget* memo = nullptr;  // the view of the lines, or the editor once the user edits
  QWidget* panel = nullptr;
  QPushButton* quit = nullptr;
  QPushButton* stop = nullptr;

 private:
  std::function<void()> closed_;
  std::mutex outerLock_;
  platform::Rect outer_;
};

// The buttons share the panel's width: the quit button's left edge is a third of what the two
// leave free, the stop button follows after a third of what they leave of the window's width.
void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RememberOuter();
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
  int inputFd;
  int intervalMs;
  // The owner is called from Qt's thread and from the input's; one at a time.
  std::recursive_mutex ownerLock;
  FormWidget window;
  QEventLoop loop;
  std::unique_ptr<StopWake> stopWake;
  std::unique_ptr<InputPacer> pacer;  // while the loop runs
  // With ownerLock held:
  std::string pending;    // lines (code page 932) not shown yet, each begun by a line break
  std::string forEditor;  // shown lines that wait for Qt's thread to put them in the editor
  RecordedLinesView* view = nullptr;  // until the user edits
  QPlainTextEdit* editor = nullptr;   // from then on

  Parts(platform::RecorderFormOwner& formOwner, int fd, int interval)
      : owner(formOwner),
        inputFd(fd),
        intervalMs(interval),
        window([this] { Locked([this] { owner.Closed(); }); }) {}

  // The input's thread asks at every tick. Qt's own test goes through the library's thread-local
  // storage, which cost more than recording the tick's line; comparing thread ids costs nothing.
  const std::thread::id qtThread = std::this_thread::get_id();
  bool OnQtThread() const { return std::this_thread::get_id() == qtThread; }

  // Calls the owner from Qt's thread, and shows the lines it made.
  void Locked(const std::function<void()>& call) {
    const std::lock_guard lock(ownerLock);
    call();
    ShowPending();
  }

  // Every line of a read goes in at once, converted at once: the text area scrolls and paints
  // once for them, not once a line. Tells whether there were lines.
  bool ShowPending() {
    if (pending.empty()) return false;
    if (view != nullptr) {
      view->Append(
          QString::fromStdU16String(text::Cp932ToUtf16(std::string_view(pending).substr(1))),
          OnQtThread());
      pending.clear();
      return true;
    }
    const bool asked = !forEditor.empty();
    forEditor += pending;
    pending.clear();
    if (OnQtThread()) {
      FillEditor();
    } else if (!asked) {
      QMetaObject::invokeMethod(
          &window,
          [this] {
            const std::lock_guard lock(ownerLock);
            FillEditor();
          },
          Qt::QueuedConnection);
    }
    return true;
  }

  // On Qt's thread.
  void FillEditor() {
    if (forEditor.empty()) return;
    QPlainTextEdit& memo = *editor;
    QScrollBar& bar = *memo.verticalScrollBar();
    const bool atBottom = bar.value() == bar.maximum();
    QTextCursor end(memo.document());
    // Inside an edit block the cursor does not lay out the last line to learn its x.
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    const std::string_view lines =
        std::string_view(forEditor).substr(memo.document()->isEmpty() ? 1 : 0);
    end.insertText(QString::fromStdString(text::Cp932ToUtf8(lines)));
    end.endEditBlock();
    forEditor.clear();
    if (atBottom) bar.setValue(bar.maximum());
  }

  // The editor takes the view's place with its lines and its page, the caret where the user
  // clicked (`click` in the view's page; negative: at the end).
  void StartEditing(QPoint click) {
    const std::lock_guard lock(ownerLock);
    if (editor != nullptr) return;
    ShowPending();
    editor = new QPlainTextEdit(&window);
    // Recorded lines are no edits of the user's to undo, and an undo stack of every one of them
    // would grow with the recording.
    editor->setUndoRedoEnabled(false);
    editor->setGeometry(view->geometry());
    editor->setPlainText(view->Text());
    editor->verticalScrollBar()->setValue(view->TopLine());
    if (click.x() >= 0) {
      editor->setTextCursor(editor->cursorForPosition(click));
    } else {
      editor->moveCursor(QTextCursor::End);
    }
    window.memo = editor;
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // The view is still handling the event that asked for the editor.
    view->hide();
    view->deleteLater();
    view = nullptr;
  }
};

QtRecorderForm::QtRecorderForm(platform::RecorderFormOwner& owner,
                               const platform::RecorderFormSpec& spec, int inputFd,
                               const platform::StopRequest& stop)
    : parts_(std::make_unique<Parts>(owner, inputFd, spec.intervalMs)) {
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
  p.view = new RecordedLinesView(&w, [&p](QPoint click) { p.StartEditing(click); });
  w.memo = p.view;
  w.panel = new QWidget(&w);
  w.quit = Button(w.panel, "終了(&Q)", {4, 4, 60, 25});
  w.stop = Button(w.panel, "停止(&S)", {72, 4, 60, 25});
  auto* timeCount = new QCheckBox(QString::fromUtf8("時間も計測"), w.panel);
  timeCount->setGeometry(4, 32, 85, 17);
  QPushButton* colour = Button(w.panel, "色", {84, 30, 25, 20});
  QPushButton* title = Button(w.panel, "タ", {112, 30, 25, 20});
  const platform::Rect& outer = spec.outer;
  w.setGeometry(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);

  QObject::connect(w.quit, &QPushButton::clicked, [&p] { p.Locked([&p] { p.owner.Quit(); }); });
  QObject::connect(w.stop, &QPushButton::clicked, [&w, &p] {
    const bool stopping = w.stop->text() == QString::fromUtf8("停止(&S)");
    w.stop->setText(QString::fromUtf8(stopping ? "再開(&S)" : "停止(&S)"));
    p.Locked([&p, stopping] { p.owner.StopOrResume(stopping); });
  });
  QObject::connect(timeCount, &QCheckBox::toggled,
                   [&p](bool on) { p.Locked([&p, on] { p.owner.TimeCount(on); }); });
  QObject::connect(colour, &QPushButton::clicked, [&p] { p.Locked([&p] { p.owner.Colour(); }); });
  QObject::connect(title, &QPushButton::clicked, [&p] { p.Locked([&p] { p.owner.Title(); }); });

  // Idle, the recorder sleeps until the user's input or the request to stop wakes it.
  p.stopWake = std::make_unique<StopWake>(stop, [&owner, this] {
    if (const int code = owner.StopRequested()) End(code);
  });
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
  if (const int code = p.owner.StopRequested()) return code;
  p.window.RememberOuter();
  p.pacer = std::make_unique<InputPacer>(
      p.inputFd, p.intervalMs,
      [&p] {
        const std::lock_guard lock(p.ownerLock);
        p.owner.InputReady();
        return p.ShowPending();
      },
      [&p] {
        const std::lock_guard lock(p.ownerLock);
        if (p.view != nullptr) p.view->CatchUpScrollBar();
      },
      [&p] {
        QMetaObject::invokeMethod(
            &p.window, [&p] { p.Locked([&p] { p.owner.InputLost(); }); }, Qt::QueuedConnection);
      });
  const int code = p.loop.exec();
  p.pacer.reset();
  return code;
}

void QtRecorderForm::End(int code) { parts_->loop.exit(code); }

void QtRecorderForm::Append(std::string_view line) {
  // The caller holds the owner's lock; whoever called the owner shows the lines.
  parts_->pending += '\n';
  parts_->pending += line;
}

std::string QtRecorderForm::MemoText() {
  Parts& p = *parts_;
  const std::lock_guard lock(p.ownerLock);
  p.ShowPending();
  p.FillEditor();
  return (p.view != nullptr ? p.view->Text() : p.editor->toPlainText()).toStdString();
}

platform::Rect QtRecorderForm::OuterRect() {
  Parts& p = *parts_;
  if (p.OnQtThread()) p.window.RememberOuter();
  return p.window.Outer();
}

void QtRecorderForm::After(int ms, std::function<void()> then) {
  Parts& p = *parts_;
  QTimer::singleShot(ms, &p.window, [&p, then = std::move(then)] { p.Locked(then); });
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

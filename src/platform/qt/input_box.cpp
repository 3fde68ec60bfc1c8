// The input box: a dialog of a label, a line edit and OK and Cancel, in the middle of the screen.
#include "platform/qt/input_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QValidator>

#include "common/text/encoding.h"
#include "platform/dialogs.h"
#include "platform/qt/stop_watch.h"

namespace wrenly::qt {

namespace {

// The line holds what fits in the language's input line: its bytes counted in code page 932.
class Cp932LengthValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    const std::string cp932 = text::Utf8ToCp932(input.toStdString());
    return cp932.size() <= platform::kInputBoxBytes ? Acceptable : Invalid;
  }
};

void CentreOnScreen(QDialog& dialog) {
  dialog.adjustSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  dialog.move(area.center() - dialog.rect().center());
}

// Escape and closing the window reject the dialog; its result tells Cancel from the stop watch's
// close (done(0)).
constexpr int kCancelled = 2;

// It takes the focus once shown, as a box of the player does.
class InputDialog : public QDialog {
 public:
  void reject() override { done(kCancelled); }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    raise();
    activateWindow();
  }
};

}  // namespace

std::optional<std::string> RunInputBox(const std::string& title_utf8,
                                       const std::string& prompt_utf8,
                                       const std::string& initial_utf8, bool& stopped) {
  InputDialog dialog;
  dialog.setWindowTitle(QString::fromStdString(title_utf8));
  auto* layout = new QVBoxLayout(&dialog);
  auto* prompt = new QLabel(QString::fromStdString(prompt_utf8));
  prompt->setTextFormat(Qt::PlainText);
  layout->addWidget(prompt);
  auto* line = new QLineEdit(QString::fromStdString(initial_utf8));
  line->setValidator(new Cp932LengthValidator(line));
  line->setMinimumWidth(300);
  line->selectAll();
  layout->addWidget(line);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  CentreOnScreen(dialog);
  CloseWhenStopped(dialog);
  line->setFocus();
  const int result = dialog.exec();
  stopped = result == 0;
  if (result != QDialog::Accepted) return std::nullopt;
  return line->text().toStdString();
}

}  // namespace wrenly::qt

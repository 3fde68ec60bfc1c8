// A Qt window with one line of text, for the tests that type and paste text into a real toolkit's
// field.
//
// x11_text_field LOG TITLE
// Writes to LOG, flushed at once: "ready" once the field has the keyboard, then "text <UTF-8>"
// with the whole line after every change.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <cstdio>

namespace {

std::FILE* logFile = nullptr;

void Log(const QByteArray& line) {
  std::fprintf(logFile, "%s\n", line.constData());
  std::fflush(logFile);
}

class Field : public QLineEdit {
 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (!ready_) Log("ready");
    ready_ = true;
  }

 private:
  bool ready_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) return 2;
  logFile = std::fopen(argv[1], "w");
  if (logFile == nullptr) return 1;
  Field field;
  field.setWindowTitle(QString::fromUtf8(argv[2]));
  field.resize(500, 40);
  QObject::connect(&field, &QLineEdit::textChanged,
                   [](const QString& text) { Log("text " + text.toUtf8()); });
  field.show();
  field.activateWindow();
  return QApplication::exec();
}

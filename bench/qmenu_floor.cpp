// The floor under the menu window's start: a Qt program that only drops a QMenu at the pointer.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMenu menu;
  for (const char* caption : {"^ record", "\\ run", "- exit", "[ switch", "] edit", "a entry"}) {
    menu.addAction(QString::fromUtf8(caption));
  }
  menu.exec(QCursor::pos());
  return 0;
}

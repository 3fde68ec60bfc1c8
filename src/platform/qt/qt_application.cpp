// Qt's application object, started for the first dialog and ended by the player's shutdown.
#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/xlib_state.h"

namespace wrenly::qt {

namespace {

// Qt keeps argc and argv for the application's lifetime and takes the options it reads out of
// argv, so each start fills it again. The player's windows are X windows like every window it
// finds, activates and reads, so xcb is the platform unless the user names another. Qt names the
// windows' class after argv[0].
int argc = 0;
char arg0[16] = {};
char arg_platform[] = "-platform";
char arg_xcb[] = "xcb";
char* argv[4] = {};

// Plain pointers: a player that leaves without the shutdown call leaves Qt to the end of the
// process, since destroying it from a static destructor, after parts of Qt are gone, crashes.
QApplication* application = nullptr;
QTranslator* translator = nullptr;

bool PlatformIsXcb() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform == nullptr || *platform == '\0' || std::string_view(platform).starts_with("xcb");
}

// The C locale is the player's to set; Qt sets it from the environment at its first start.
class LocaleKeeper {
 public:
  LocaleKeeper() : locale_(std::setlocale(LC_ALL, nullptr)) {}
  ~LocaleKeeper() { std::setlocale(LC_ALL, locale_.c_str()); }

 private:
  std::string locale_;
};

// The buttons speak the user's language when Qt's translations are installed.
void LoadTranslations() {
  translator = new QTranslator;
  if (translator->load(QLocale::system(), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace

bool StartQt(std::string& why, const char* program) {
  if (application) return true;
  const bool xcb = PlatformIsXcb();
  // Qt ends the process when its platform cannot start; a display that cannot be opened is the
  // one cause a working installation meets.
  if (xcb && !DisplayReachable(why)) return false;
  argc = xcb ? 3 : 1;
  std::snprintf(arg0, sizeof arg0, "%s", program);
  argv[0] = arg0;
  argv[1] = xcb ? arg_platform : nullptr;
  argv[2] = xcb ? arg_xcb : nullptr;
  {
    const LocaleKeeper locale;
    const XlibHandlersKeeper handlers;
    application = new QApplication(argc, argv);
  }
  // Between dialogs no window is open; closing one must not end the next one's event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  LoadTranslations();
  return true;
}

void ProcessQtEvents() {
  // Between dialogs no window of Qt's is open and nothing waits on its events, while one pass
  // costs about 2 us, more than a plain macro line: the per-line call mostly reads the clock.
  constexpr auto kInterval = std::chrono::milliseconds(10);
  static auto next = std::chrono::steady_clock::time_point();
  if (application == nullptr) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < next) return;
  next = now + kInterval;
  QCoreApplication::processEvents();
}

void StopQt() {
  delete translator;
  translator = nullptr;
  delete application;
  application = nullptr;
}

}  // namespace wrenly::qt

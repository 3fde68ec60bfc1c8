// The Qt dialogs module loaded as the player loads it, its boxes shown on Qt's offscreen platform
// and answered from inside the box's own event loop (no one outside can reach them there).
#include "platform/qt_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "box_answer_cases.h"
#include "common/text/encoding.h"
#include "scoped_environment.h"

namespace wrenly::qt {
namespace {

using wrenly::test::ScopedEnv;

// The Windows answers of the standard buttons.
const std::map<QMessageBox::StandardButton, int> kAnswerOf = {
    {QMessageBox::Ok, 1},    {QMessageBox::Cancel, 2}, {QMessageBox::Abort, 3},
    {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}, {QMessageBox::Yes, 6},
    {QMessageBox::No, 7},
};

// The module's table, found as the loader finds it.
struct Module {
  Module() {
    void* handle = dlopen(WRENLY_QT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return;
    const auto tableOf = reinterpret_cast<ModuleTableFn>(dlsym(handle, kTableSymbol));
    if (tableOf != nullptr) table = tableOf();
  }
  bool complete() const {
    return table != nullptr && table->version == kInterfaceVersion &&
           table->size == sizeof(ModuleTable);
  }
  const ModuleTable* operator->() const { return table; }

  const ModuleTable* table = nullptr;
};

// The input box's answer code and the line of OK.
struct InputResult {
  int code;
  std::string line_utf8;
};

class QtModuleTest : public ::testing::Test {
 protected:
  static Module& module() {
    static Module loaded;
    return loaded;
  }

  void SetUp() override {
    ASSERT_TRUE(module().complete()) << dlerror();
    platform_.emplace("QT_QPA_PLATFORM", "offscreen");
  }

  // Shows a box whose `act` runs inside the box's event loop once it is up; returns the answer.
  int Show(const std::string& text_utf8, unsigned flags, std::function<void(QMessageBox&)> act,
           const std::string& caption_utf8 = "Wrenly V0.74a") {
    shown_before_ = true;
    const std::string text = text::Sjis(text_utf8);
    const std::string caption = text::Sjis(caption_utf8);
    std::thread starter;
    if (QCoreApplication::instance() != nullptr) {
      WhenBoxIsUp(act);
    } else {
      // Qt starts inside the call; the first event of its loop goes out to the box.
      starter = std::thread([act] {
        while (QCoreApplication::instance() == nullptr) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [act] { WhenBoxIsUp(act); }, Qt::QueuedConnection);
      });
    }
    const int answer = module()->messageBox(text.c_str(), caption.c_str(), flags);
    if (starter.joinable()) starter.join();
    return answer;
  }

  static void WhenBoxIsUp(std::function<void(QMessageBox&)> act) {
    QTimer::singleShot(0, [act] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return WhenBoxIsUp(act);
      act(*box);
    });
  }

  static void Press(QMessageBox& box, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
  }

  static void WhenDialogIsUp(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return WhenDialogIsUp(act);
      act(*dialog);
    });
  }

  // Shows the input box, whose `act` runs inside its event loop once it is up; Qt runs already.
  static InputResult ShowInput(const std::string& initial_utf8, std::function<void(QDialog&)> act) {
    WhenDialogIsUp(std::move(act));
    char line[256] = {};
    const std::string initial = text::Sjis(initial_utf8);
    const int code = module()->inputBox(text::Sjis("入力").c_str(), text::Sjis("名前は？").c_str(),
                                        initial.c_str(), line, sizeof line);
    return {code, text::Cp932ToUtf8(line)};
  }

  std::optional<ScopedEnv> platform_;
  static inline bool shown_before_ = false;
};

TEST_F(QtModuleTest, SpeaksTheLoadersInterfaceAndStartsQtOnlyForABox) {
  EXPECT_EQ(module()->version, kInterfaceVersion);
  module()->shutdown();
  module()->processEvents();
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  module()->shutdown();
}

// Qt sets the C locale from the environment at the first start in a process only, so this test
// runs in a process of its own (a test entry of its own in the build).
TEST_F(QtModuleTest, StartingQtKeepsThePlayersLocale) {
  ASSERT_FALSE(shown_before_) << "Qt started before in this process: run this test alone";
  std::setlocale(LC_ALL, "C");
  const ScopedEnv locale("LC_ALL", "C.UTF-8");
  Show("?", 0, [](QMessageBox& box) { box.defaultButton()->click(); });
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(QtModuleTest, EveryButtonGivesItsWindowsAnswer) {
  for (const test::BoxAnswerCase& c : test::BoxAnswerCases()) {
    SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << c.flags);
    std::vector<int> offered;
    Show("?", c.flags, [&](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        offered.push_back(kAnswerOf.at(box.standardButton(button)));
      }
      box.defaultButton()->click();
    });
    EXPECT_EQ(std::multiset<int>(offered.begin(), offered.end()),
              std::multiset<int>(c.buttons.begin(), c.buttons.end()));
    for (const int answer : c.buttons) {
      EXPECT_EQ(Show("?", c.flags,
                     [&](QMessageBox& box) {
                       for (QAbstractButton* button : box.buttons()) {
                         if (kAnswerOf.at(box.standardButton(button)) == answer) button->click();
                       }
                     }),
                answer);
    }
  }
}

// MB_SETFOREGROUND added, as the player shows its boxes.
TEST_F(QtModuleTest, EnterAndEscapeAnswerAsOnWindows) {
  for (const test::BoxAnswerCase& c : test::BoxAnswerCases()) {
    const unsigned flags = c.flags | 0x10000;
    SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << flags);
    EXPECT_EQ(Show("?", flags, [](QMessageBox& box) { Press(box, Qt::Key_Return); }), c.enter);
    bool stayed_after_escape = false;
    bool stayed_after_close = false;
    const int answer = Show("?", flags, [&](QMessageBox& box) {
      Press(box, Qt::Key_Escape);
      if (!box.isVisible()) return;
      stayed_after_escape = true;
      box.close();
      stayed_after_close = box.isVisible();
      box.defaultButton()->click();
    });
    if (c.escape != 0) {
      EXPECT_EQ(answer, c.escape);
      EXPECT_FALSE(stayed_after_escape);
    } else {
      EXPECT_TRUE(stayed_after_escape);
      EXPECT_TRUE(stayed_after_close);
      EXPECT_EQ(answer, c.enter);
    }
  }
}

TEST_F(QtModuleTest, ShowsCaptionTextAndIconAsGiven) {
  struct Case {
    const char* caption;
    const char* text;
    unsigned flags;
    const char* shown;
    QMessageBox::Icon icon;
    bool on_top;
  };
  const Case cases[] = {
      {"Wrenly V0.74a", "Err：テスト", 0x10000, "Err：テスト", QMessageBox::NoIcon, true},
      {"wrenly", "一\r二\r\n三", 0x4, "一\n二\n三", QMessageBox::NoIcon, false},
      {"[*] title", "<b>x</b>", 0x10, "<b>x</b>", QMessageBox::Critical, false},
      {"t", "?", 0x20, "?", QMessageBox::Question, false},
      {"t", "?", 0x30, "?", QMessageBox::Warning, false},
      {"t", "?", 0x40040, "?", QMessageBox::Information, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool on_top = false;
    Show(
        c.text, c.flags,
        [&](QMessageBox& box) {
          title = box.windowHandle()->title();  // as the window system gets it
          text = box.text();
          format = box.textFormat();
          icon = box.icon();
          on_top = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
          box.defaultButton()->click();
        },
        c.caption);
    EXPECT_EQ(title.toStdString(), c.caption);
    EXPECT_EQ(text.toStdString(), c.shown);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(on_top, c.on_top);
  }
}

// Every character of a Japanese text finds a glyph in some installed font (glyph 0 is the empty
// box drawn for a character no font has); the test machine's setup installs a CJK font.
TEST_F(QtModuleTest, JapaneseTextHasGlyphs) {
  std::vector<quint32> glyphs;
  Show("マクロの実行を中断します　ＡＢＣ　ｶﾀｶﾅ", 0x10000, [&](QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(10000);
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const auto indexes = run.glyphIndexes();
      glyphs.insert(glyphs.end(), indexes.begin(), indexes.end());
    }
    box.defaultButton()->click();
  });
  EXPECT_GE(glyphs.size(), 20u);
  EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0u), 0);
}

TEST_F(QtModuleTest, AnUnreachableDisplayIsAnsweredZeroWithTheReason) {
  module()->shutdown();
  const ScopedEnv platform("QT_QPA_PLATFORM", nullptr);
  const ScopedEnv display("DISPLAY", ":1999");
  EXPECT_EQ(module()->messageBox("?", "t", 0), 0);
  EXPECT_NE(std::string(module()->lastError()).find(":1999"), std::string::npos)
      << module()->lastError();
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// Clicks the default button of a box still up when its time is over, and fails the test: a box
// that should have closed by itself then ends as a failure, not as a test that never ends.
class BoxWatchdog {
 public:
  explicit BoxWatchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
          ADD_FAILURE() << "the box was still up after " << limit.count() << " s";
          QMetaObject::invokeMethod(
              QCoreApplication::instance(),
              [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box != nullptr) box->defaultButton()->click();
              },
              Qt::QueuedConnection);
        }) {}
  BoxWatchdog(const BoxWatchdog&) = delete;
  BoxWatchdog& operator=(const BoxWatchdog&) = delete;
  ~BoxWatchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

// A stop signal only sets a flag; the box must notice it by itself, with nobody at the keyboard.
TEST_F(QtModuleTest, ABoxClosesWithoutAnAnswerOnceAStopIsRequested) {
  static std::atomic<int> stop{0};
  module()->watchStop(
      +[](void*) -> int { return stop.load(); }, nullptr);
  for (const unsigned flags : {0x10000u, 0x10004u}) {  // one that Escape ends, one it does not
    SCOPED_TRACE(flags);
    stop = 0;
    const BoxWatchdog watchdog(std::chrono::seconds(10));
    EXPECT_EQ(Show("?", flags, [](QMessageBox&) { stop = 143; }), 0);
  }
  stop = 0;
  EXPECT_EQ(Show("?", 0, [](QMessageBox& box) { box.defaultButton()->click(); }), 1);
  module()->watchStop(nullptr, nullptr);
}

QLineEdit& LineOf(QDialog& dialog) { return *dialog.findChild<QLineEdit*>(); }

TEST_F(QtModuleTest, InputBoxGivesItsLineOnOkAndNothingOnCancelOrAStop) {
  Show("start Qt", 0, [](QMessageBox& box) { box.defaultButton()->click(); });
  auto ok = ShowInput("既定", [](QDialog& dialog) {
    QLineEdit& line = LineOf(dialog);
    EXPECT_EQ(line.selectedText(), QString::fromUtf8("既定"));  // all selected
    line.insert(QString::fromUtf8("山田"));                     // replaces the selection
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&line, &enter);
  });
  EXPECT_EQ(ok.code, 1);
  EXPECT_EQ(ok.line_utf8, "山田");
  auto cancelled = ShowInput("x", [](QDialog& dialog) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
  });
  EXPECT_EQ(cancelled.code, 2);
  static std::atomic<int> stop{0};
  module()->watchStop(
      +[](void*) -> int { return stop.load(); }, nullptr);
  EXPECT_EQ(ShowInput("x", [](QDialog&) { stop = 130; }).code, 0);
  stop = 0;
  module()->watchStop(nullptr, nullptr);
}

// The line takes no more than 255 bytes of Shift-JIS: 127 kanji and one letter fill it.
TEST_F(QtModuleTest, InputBoxLineHoldsAtMost255BytesOfShiftJis) {
  Show("start Qt", 0, [](QMessageBox& box) { box.defaultButton()->click(); });
  std::string kanji;
  for (int i = 0; i < 127; ++i) kanji += "漢";
  auto full = ShowInput(kanji, [](QDialog& dialog) {
    QLineEdit& line = LineOf(dialog);
    line.end(false);
    line.insert("a");
    line.insert("b");
    line.insert(QString::fromUtf8("字"));
    dialog.accept();
  });
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(full.line_utf8, kanji + "a");
}

TEST_F(QtModuleTest, QtStartsAgainAfterTheShutdown) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Show("?", 1, [](QMessageBox& box) { Press(box, Qt::Key_Escape); }), 2);
    EXPECT_STREQ(module()->lastError(), "");
    module()->processEvents();
    module()->shutdown();
  }
}

}  // namespace
}  // namespace wrenly::qt

namespace wrenly::qt {
namespace {

// The menu's keys are typed into the popup from inside its own event loop.
void TypeIntoMenuWhenUp(const QString& typed, Qt::Key key) {
  QTimer::singleShot(10, [typed, key] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr || !popup->isVisible()) return TypeIntoMenuWhenUp(typed, key);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(popup, &press);
  });
}

class QtPlayerWindowTest : public QtModuleTest {};

TEST_F(QtPlayerWindowTest, ATypedCharacterPicksTheFirstItemItBeginsAndEscapePicksNone) {
  const std::string title = "Wrenly V0.74a";
  const std::vector<std::string> captions = {text::Sjis("^_記録"), text::Sjis("- 終了"), "b first",
                                             "B second", "a & b"};
  std::vector<const char*> texts;
  for (const std::string& caption : captions) texts.push_back(caption.c_str());
  const auto show = [&] {
    return module()->showMenu(10, 10, 60, 16, texts.data(), static_cast<int>(texts.size()),
                              title.c_str());
  };
  // Qt runs before the first menu, so that the keys can be sent from inside its loop.
  ASSERT_TRUE(module()->showStepDisplay(0, 0, 200, 200, 10, title.c_str()));
  const struct {
    QString typed;
    Qt::Key key;
    int picked;
  } cases[] = {
      {"B", Qt::Key_B, 2}, {"-", Qt::Key_Minus, 1}, {"a", Qt::Key_A, 4}, {"", Qt::Key_Escape, -1}};
  for (const auto& c : cases) {
    TypeIntoMenuWhenUp(c.typed, c.key);
    EXPECT_EQ(show(), c.picked) << c.typed.toStdString();
  }
}

TEST_F(QtPlayerWindowTest, TheStepDisplayKeepsEveryLine) {
  const std::string title = "Wrenly V0.74a";
  ASSERT_TRUE(module()->showStepDisplay(0, 0, 200, 200, 10, title.c_str()));
  module()->appendStepLine("STEP ON 0 0");
  module()->appendStepLine(text::Sjis("SET %1 表示").c_str());
  module()->endStepDisplay(60, 16);
  module()->appendStepLine("HELLO");
  EXPECT_EQ(std::string(module()->stepText()),
            "STEP ON 0 0\n" + text::Sjis("SET %1 表示") + "\nHELLO\n");
}

class QtResidentTest : public QtModuleTest {};

// The offscreen platform has no tray: the player then stays resident without an icon, and a tip
// or a removal for the icon it lacks makes no window and changes no reason.
TEST_F(QtResidentTest, WithoutATrayNoIconIsAddedAndTheReasonIsGiven) {
  const auto never = [](void*) { ADD_FAILURE() << "a click on an icon that is not there"; };
  EXPECT_FALSE(module()->addTrayIcon("Wrenly V0.74a", never, nullptr));
  const std::string reason = module()->lastError();
  EXPECT_NE(reason.find("no tray"), std::string::npos) << reason;
  const auto windows = QGuiApplication::allWindows().size();
  module()->setTrayTip("tip");
  module()->removeTrayIcon();
  module()->processEvents();
  EXPECT_EQ(QGuiApplication::allWindows().size(), windows);
  EXPECT_EQ(module()->lastError(), reason);
}

// The idle wait ends when one of its descriptors becomes readable, written from elsewhere, and
// at once when one is readable already.
TEST_F(QtResidentTest, TheIdleWaitEndsWhenADescriptorBecomesReadable) {
  ASSERT_TRUE(module()->showStepDisplay(0, 0, 200, 200, 10, "Wrenly V0.74a"));  // Qt runs
  int idle[2];
  int woken[2];
  ASSERT_EQ(pipe(idle), 0);
  ASSERT_EQ(pipe(woken), 0);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(write(woken[1], "x", 1), 1);
  });
  const int fds[] = {idle[0], woken[0]};
  const auto start = std::chrono::steady_clock::now();
  module()->waitForActivity(fds, 2);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  writer.join();
  module()->waitForActivity(fds, 2);  // still readable: returns at once
  for (const int fd : {idle[0], idle[1], woken[0], woken[1]}) close(fd);
}

}  // namespace
}  // namespace wrenly::qt

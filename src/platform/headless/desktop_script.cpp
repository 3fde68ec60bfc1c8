// Desktop scripts: one directive per line, each read by its entry in one table.
#include "platform/headless/desktop_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <tuple>
#include <vector>

#include "common/image/bitmap_reader.h"
#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "platform/dialog_rules/answers.h"
#include "platform/headless/virtual_clock.h"

namespace wrenly::headless {

namespace {

using Words = std::vector<std::string_view>;

// A screen side beyond this is surely a typing error, and later screen images must fit memory.
constexpr long long kMaxScreenSide = 16384;

std::optional<unsigned long long> Digits(std::string_view s, int base) {
  unsigned long long value = 0;
  const char* end = s.data() + s.size();
  const auto [stop, error] = std::from_chars(s.data(), end, value, base);
  if (s.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A decimal number, or hexadecimal after "0x", with an optional "-", within [min, max].
std::optional<long long> Integer(std::string_view word, long long min, long long max) {
  const bool negative = word.starts_with('-');
  if (negative) word.remove_prefix(1);
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const auto magnitude = Digits(hex ? word.substr(2) : word, hex ? 16 : 10);
  if (!magnitude || *magnitude > static_cast<unsigned long long>(LLONG_MAX)) return std::nullopt;
  const auto signedMagnitude = static_cast<long long>(*magnitude);  // at most LLONG_MAX
  const long long value = negative ? -signedMagnitude : signedMagnitude;
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::string NotANumber(std::string_view word, long long min, long long max) {
  return "\"" + std::string(word) + "\" is not a number from " + std::to_string(min) + " to " +
         std::to_string(max);
}

// Fields of a date or time, such as 2026-12-15 or 10:00:00, each plain decimal digits.
std::optional<std::vector<int>> Fields(std::string_view text, char separator, std::size_t count) {
  std::vector<int> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t stop = text.find(separator, start);
    if ((i + 1 == count) != (stop == std::string_view::npos)) return std::nullopt;
    const auto value = Digits(text.substr(start, stop - start), 10);
    if (!value || *value > 9999) return std::nullopt;
    fields.push_back(static_cast<int>(*value));
    start = stop + 1;
  }
  return fields;
}

// A local date and time written as 2026-12-15 and 10:00:00 or 10:00:00.250.
std::optional<platform::LocalDateTime> DateTime(std::string_view dateText,
                                                std::string_view timeText) {
  const std::size_t dot = timeText.find('.');
  const std::string_view fraction =
      dot == std::string_view::npos ? std::string_view("000") : timeText.substr(dot + 1);
  const auto date = Fields(dateText, '-', 3);
  const auto time = Fields(timeText.substr(0, dot), ':', 3);
  const auto ms = fraction.size() == 3 ? Digits(fraction, 10) : std::nullopt;
  if (!date || !time || !ms) return std::nullopt;
  const auto& [year, month, day] = std::tie((*date)[0], (*date)[1], (*date)[2]);
  const std::chrono::year_month_day calendarDay{std::chrono::year{year},
                                                std::chrono::month{static_cast<unsigned>(month)},
                                                std::chrono::day{static_cast<unsigned>(day)}};
  if (year < 1 || !calendarDay.ok() || (*time)[0] > 23 || (*time)[1] > 59 || (*time)[2] > 59) {
    return std::nullopt;
  }
  platform::LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = (*time)[0];
  t.minute = (*time)[1];
  t.second = (*time)[2];
  t.millisecond = static_cast<int>(*ms);
  return AddMilliseconds(t, 0);  // fills in the day of the week
}

// The text from words[first] to words[last], blanks between them kept as written.
std::string_view Between(const Words& words, std::size_t first, std::size_t last) {
  const std::string_view end = words[last];
  return {words[first].data(),
          static_cast<std::size_t>(end.data() + end.size() - words[first].data())};
}

// A rectangle from a corner and a size; an edge beyond the coordinates stops at their end.
platform::Rect RectOf(long long x, long long y, long long width, long long height) {
  const auto clamp = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
  };
  return {static_cast<int>(x), static_cast<int>(y), clamp(x + width), clamp(y + height)};
}

std::string Layout(const Words& words, HeadlessConfig& config, platform::System*) {
  if (!MakeKeyboardLayout(words[1])) {
    return "unknown keyboard layout \"" + std::string(words[1]) + "\" (us, jp)";
  }
  config.layout = std::string(words[1]);
  return {};
}

std::string Screen(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto width = Integer(words[1], 1, kMaxScreenSide);
  if (!width) return NotANumber(words[1], 1, kMaxScreenSide);
  const auto height = Integer(words[2], 1, kMaxScreenSide);
  if (!height) return NotANumber(words[2], 1, kMaxScreenSide);
  config.screen = {static_cast<int>(*width), static_cast<int>(*height)};
  return {};
}

std::string Pointer(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto x = Integer(words[1], INT_MIN, INT_MAX);
  if (!x) return NotANumber(words[1], INT_MIN, INT_MAX);
  const auto y = Integer(words[2], INT_MIN, INT_MAX);
  if (!y) return NotANumber(words[2], INT_MIN, INT_MAX);
  config.pointer = {static_cast<int>(*x), static_cast<int>(*y)};
  return {};
}

std::string Clock(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto start = DateTime(words[1], words[2]);
  if (!start) {
    return "\"" + std::string(words[1]) + " " + std::string(words[2]) +
           "\" is no date and time (write 2026-12-15 10:00:00.000)";
  }
  config.clockStart = start;
  return {};
}

// Draws that a test can know in advance.
std::string RandomSeed(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto seed = Integer(words[1], 0, UINT32_MAX);
  if (!seed) return NotANumber(words[1], 0, UINT32_MAX);
  config.randomSeed = static_cast<std::uint32_t>(*seed);
  return {};
}

// "at turn <n>" or "at ms <t>", starting at words[first]; turns count the driver's lines from 1.
std::string Moment(const Words& words, std::size_t first, long long max, KeyMoment& moment,
                   std::uint64_t& at) {
  if (!text::EqualsIgnoringCase(words[first], "at")) return "\"at\" expected before the moment";
  const std::string_view unit = words[first + 1];
  const bool turn = text::EqualsIgnoringCase(unit, "turn");
  if (!turn && !text::EqualsIgnoringCase(unit, "ms")) {
    return "\"" + std::string(unit) + "\" is neither turn nor ms";
  }
  const long long min = turn ? 1 : 0;
  const auto value = Integer(words[first + 2], min, max);
  if (!value) return NotANumber(words[first + 2], min, max);
  moment = turn ? KeyMoment::Turn : KeyMoment::Millisecond;
  at = static_cast<std::uint64_t>(*value);
  return {};
}

std::string Key(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto vk = Integer(words[1], 0, 255);
  if (!vk) return NotANumber(words[1], 0, 255);
  const bool down = text::EqualsIgnoringCase(words[2], "down");
  if (!down && !text::EqualsIgnoringCase(words[2], "up")) {
    return "\"" + std::string(words[2]) + "\" is neither down nor up";
  }
  KeyMoment moment;
  std::uint64_t at;
  if (std::string error = Moment(words, 3, LLONG_MAX, moment, at); !error.empty()) return error;
  config.keys.push_back({static_cast<int>(*vk), down, moment, at});
  return {};
}

// "at turn <n>", "at ms <t>", or "at box <n>": while the n-th message box waits, counted from 1.
// The virtual clock wraps after 2^32 ms, so a later stop could never come.
std::string StopMomentOf(const Words& words, ScheduledStop& stop) {
  if (!text::EqualsIgnoringCase(words[3], "box")) {
    KeyMoment moment = KeyMoment::Turn;
    std::string error = Moment(words, 2, UINT32_MAX, moment, stop.at);
    stop.moment = moment == KeyMoment::Turn ? StopMoment::Turn : StopMoment::Millisecond;
    return error;
  }
  if (!text::EqualsIgnoringCase(words[2], "at")) return "\"at\" expected before the moment";
  const auto box = Integer(words[4], 1, UINT32_MAX);
  if (!box) return NotANumber(words[4], 1, UINT32_MAX);
  stop.moment = StopMoment::Box;
  stop.at = static_cast<std::uint64_t>(*box);
  return {};
}

std::string Signal(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto signal = Integer(words[1], 1, 64);
  if (!signal) return NotANumber(words[1], 1, 64);
  ScheduledStop stop;
  stop.signal = static_cast<int>(*signal);
  if (std::string error = StopMomentOf(words, stop); !error.empty()) return error;
  config.stop = stop;
  return {};
}

std::string Answer(const Words& words, HeadlessConfig& config, platform::System*) {
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto answer = dialog_rules::ParseAnswer(words[i]);
    if (!answer) {
      return "\"" + std::string(words[i]) +
             "\" is no answer (ok, cancel, abort, retry, ignore, yes, no)";
    }
    config.answers.push_back(*answer);
  }
  return {};
}

// "<x> <y> <width> <height>" from words[first] on.
std::string Place(const Words& words, std::size_t first, platform::Rect& rect) {
  long long numbers[4];
  const long long limits[4][2] = {
      {INT_MIN, INT_MAX}, {INT_MIN, INT_MAX}, {0, kMaxScreenSide}, {0, kMaxScreenSide}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto value = Integer(words[first + i], limits[i][0], limits[i][1]);
    if (!value) return NotANumber(words[first + i], limits[i][0], limits[i][1]);
    numbers[i] = *value;
  }
  rect = RectOf(numbers[0], numbers[1], numbers[2], numbers[3]);
  return {};
}

// A rectangle of one colour, written as the macro language writes colours: 0x00BBGGRR.
std::string Fill(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto colour = Integer(words[1], 0, 0xFFFFFF);
  if (!colour) return NotANumber(words[1], 0, 0xFFFFFF);
  platform::Rect rect;
  if (std::string error = Place(words, 2, rect); !error.empty()) return error;
  ScreenPaint paint;
  paint.rect = rect;
  paint.colour = static_cast<platform::Colour>(*colour);
  config.paints.push_back(std::move(paint));
  return {};
}

// The file is everything between the directive word and the two numbers, blanks inside kept;
// it is read now, so that a file that is no bitmap is reported with its line.
std::string Bitmap(const Words& words, HeadlessConfig& config, platform::System* system) {
  const std::size_t n = words.size();
  long long corner[2];
  for (std::size_t i = 0; i < 2; ++i) {
    const auto value = Integer(words[n - 2 + i], INT_MIN, INT_MAX);
    if (!value) return NotANumber(words[n - 2 + i], INT_MIN, INT_MAX);
    corner[i] = *value;
  }
  const std::string path(Between(words, 1, n - 3));
  if (system == nullptr) return "a bitmap is read only for a desktop script file";
  const platform::FileContents file = system->ReadFile(text::Utf8ToCp932(path));
  if (!file.read) {
    return "cannot read \"" + path +
           "\": " + (file.exists ? text::Cp932ToUtf8(file.error) : std::string("no such file"));
  }
  image::BitmapRead bitmap = image::ReadBitmap(file.bytes);
  if (!bitmap.problem.empty()) {
    return "\"" + path + "\" is no bitmap that can be read: " + text::Cp932ToUtf8(bitmap.problem);
  }
  ScreenPaint paint;
  paint.rect = RectOf(corner[0], corner[1], bitmap.picture.width, bitmap.picture.height);
  paint.picture = std::make_shared<const platform::Image>(std::move(bitmap.picture));
  config.paints.push_back(std::move(paint));
  return {};
}

// The title is everything between the directive word and the four numbers, blanks inside kept;
// the script is UTF-8, as the trace is by default, and the title becomes code page 932.
std::string Window(const Words& words, HeadlessConfig& config, platform::System*) {
  const std::size_t n = words.size();
  platform::Rect rect;
  if (std::string error = Place(words, n - 4, rect); !error.empty()) return error;
  config.windows.push_back({text::Utf8ToCp932(Between(words, 1, n - 5)), rect});
  return {};
}

// The rest of the line is the text, in UTF-8 as the script is.
std::string Clipboard(const Words& words, HeadlessConfig& config, platform::System*) {
  config.clipboard = text::Utf8ToCp932(Between(words, 1, words.size() - 1));
  return {};
}

// "program <name> refused" or "program <name> runs <ms>"; the name may hold blanks.
std::string Program(const Words& words, HeadlessConfig& config, platform::System*) {
  const std::size_t n = words.size();
  ScriptedProgram program;
  if (text::EqualsIgnoringCase(words[n - 1], "refused")) {
    program.refused = true;
    program.name = text::Utf8ToCp932(Between(words, 1, n - 2));
  } else if (n >= 4 && text::EqualsIgnoringCase(words[n - 2], "runs")) {
    const auto ms = Integer(words[n - 1], 0, UINT32_MAX);
    if (!ms) return NotANumber(words[n - 1], 0, UINT32_MAX);
    program.runsMs = static_cast<std::uint32_t>(*ms);
    program.name = text::Utf8ToCp932(Between(words, 1, n - 3));
  } else {
    return "write: program <name> refused|runs <ms>";
  }
  config.programs.push_back(std::move(program));
  return {};
}

std::string Ime(const Words& words, HeadlessConfig& config, platform::System*) {
  const bool open = text::EqualsIgnoringCase(words[1], "open");
  if (!open && !text::EqualsIgnoringCase(words[1], "closed")) {
    return "\"" + std::string(words[1]) + "\" is neither open nor closed";
  }
  config.imeOpen = open;
  return {};
}

// "input ok [<text>]" or "input cancel": the next input box's answer.
std::string Input(const Words& words, HeadlessConfig& config, platform::System*) {
  if (text::EqualsIgnoringCase(words[1], "cancel") && words.size() == 2) {
    config.inputs.push_back({false, {}});
    return {};
  }
  if (!text::EqualsIgnoringCase(words[1], "ok")) return "write: input ok [<text>] or input cancel";
  const std::string text =
      words.size() > 2 ? text::Utf8ToCp932(Between(words, 2, words.size() - 1)) : std::string();
  config.inputs.push_back({true, text});
  return {};
}

// "menu click <caption>", "menu key <character>" or "menu escape": what the simulated user does
// with the next menu; the caption is everything after "click", blanks inside kept, in UTF-8.
std::string Menu(const Words& words, HeadlessConfig& config, platform::System*) {
  using Kind = MenuAction::Kind;
  const std::string_view how = words[1];
  if (text::EqualsIgnoringCase(how, "escape") && words.size() == 2) {
    config.menu.actions.push_back({Kind::Escape, {}});
    return {};
  }
  const bool click = text::EqualsIgnoringCase(how, "click");
  if ((!click && !text::EqualsIgnoringCase(how, "key")) || words.size() < 3) {
    return "write: menu click <caption> | menu key <character> | menu escape";
  }
  std::string typed = text::Utf8ToCp932(Between(words, 2, words.size() - 1));
  if (!click && text::jLength(typed) != 1) return "a menu key is one character";
  config.menu.actions.push_back({click ? Kind::Caption : Kind::Key, std::move(typed)});
  return {};
}

// "file choose <path>" or "file cancel": the answer of the next file dialog; the path is
// everything after "choose", blanks inside kept, in UTF-8.
std::string File(const Words& words, HeadlessConfig& config, platform::System*) {
  if (text::EqualsIgnoringCase(words[1], "cancel") && words.size() == 2) {
    config.menu.files.emplace_back();
    return {};
  }
  if (!text::EqualsIgnoringCase(words[1], "choose") || words.size() < 3) {
    return "write: file choose <path> | file cancel";
  }
  config.menu.files.emplace_back(text::Utf8ToCp932(Between(words, 2, words.size() - 1)));
  return {};
}

// "at ms <t>" of a resident moment, starting at words[first].
std::string ResidentMomentAt(const Words& words, std::size_t first, std::uint64_t& at) {
  KeyMoment moment = KeyMoment::Millisecond;
  if (std::string error = Moment(words, first, LLONG_MAX, moment, at); !error.empty()) {
    return error;
  }
  return moment == KeyMoment::Millisecond ? "" : "a resident player's moments are in ms";
}

// "hotkey <vk> <modifiers> at ms <t>": the user presses it; "hotkey <vk> <modifiers> taken":
// another program holds it, so registering it fails.
std::string Hotkey(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto vk = Integer(words[1], 0, 255);
  if (!vk) return NotANumber(words[1], 0, 255);
  const auto modifiers = Integer(words[2], 0, 7);
  if (!modifiers) return NotANumber(words[2], 0, 7);
  if (words.size() == 4 && text::EqualsIgnoringCase(words[3], "taken")) {
    config.resident.takenKeys.emplace_back(static_cast<int>(*vk), static_cast<int>(*modifiers));
    return {};
  }
  if (words.size() != 6) return "write: hotkey <vk> <modifiers> at ms <t> | taken";
  ResidentMoment moment;
  moment.vk = static_cast<int>(*vk);
  moment.modifiers = static_cast<int>(*modifiers);
  if (std::string error = ResidentMomentAt(words, 3, moment.at); !error.empty()) return error;
  config.resident.moments.push_back(moment);
  return {};
}

std::string Tray(const Words& words, HeadlessConfig& config, platform::System*) {
  if (!text::EqualsIgnoringCase(words[1], "click")) return "write: tray click at ms <t>";
  ResidentMoment moment;
  moment.kind = ResidentMomentKind::TrayClick;
  if (std::string error = ResidentMomentAt(words, 2, moment.at); !error.empty()) return error;
  config.resident.moments.push_back(moment);
  return {};
}

// "joystick <n> <x> <y> <z> <buttons> at ms <t>": joystick n is attached, and from t on in that
// state.
std::string Joystick(const Words& words, HeadlessConfig& config, platform::System*) {
  const auto which = Integer(words[1], 1, 2);
  if (!which) return NotANumber(words[1], 1, 2);
  std::array<std::uint32_t, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const long long max = i == 3 ? 4095 : 65535;
    const auto value = Integer(words[2 + i], 0, max);
    if (!value) return NotANumber(words[2 + i], 0, max);
    values[i] = static_cast<std::uint32_t>(*value);
  }
  ResidentMoment moment;
  moment.kind = ResidentMomentKind::Joystick;
  moment.joystick = static_cast<int>(*which);
  moment.state = {values[0], values[1], values[2], values[3]};
  if (std::string error = ResidentMomentAt(words, 6, moment.at); !error.empty()) return error;
  config.resident.joystickAttached[static_cast<std::size_t>(*which - 1)] = true;
  config.resident.moments.push_back(moment);
  return {};
}

struct Directive {
  std::string_view name;
  std::size_t minArgs;
  std::size_t maxArgs;
  std::string_view usage;
  std::string (*apply)(const Words&, HeadlessConfig&, platform::System*);
};

// The only list of directives.
constexpr Directive kDirectives[] = {
    {"layout", 1, 1, "layout us|jp", Layout},
    {"screen", 2, 2, "screen <width> <height>", Screen},
    {"pointer", 2, 2, "pointer <x> <y>", Pointer},
    {"clock", 2, 2, "clock <yyyy-mm-dd> <hh:mm:ss[.mmm]>", Clock},
    {"random-seed", 1, 1, "random-seed <n>", RandomSeed},
    {"key", 5, 5, "key <vk> down|up at turn|ms <n>", Key},
    {"answer", 1, SIZE_MAX, "answer <ok|cancel|abort|retry|ignore|yes|no> ...", Answer},
    {"signal", 4, 4, "signal <number> at turn|ms|box <n>", Signal},
    {"window", 5, SIZE_MAX, "window <title> <x> <y> <width> <height>", Window},
    {"clipboard", 1, SIZE_MAX, "clipboard <text>", Clipboard},
    {"program", 2, SIZE_MAX, "program <name> refused|runs <ms>", Program},
    {"ime", 1, 1, "ime open|closed", Ime},
    {"input", 1, SIZE_MAX, "input ok [<text>] | input cancel", Input},
    {"fill", 5, 5, "fill <colour> <x> <y> <width> <height>", Fill},
    {"bitmap", 3, SIZE_MAX, "bitmap <file> <x> <y>", Bitmap},
    {"menu", 1, SIZE_MAX, "menu click <caption> | menu key <character> | menu escape", Menu},
    {"file", 1, SIZE_MAX, "file choose <path> | file cancel", File},
    {"hotkey", 3, 5, "hotkey <vk> <modifiers> at ms <t> | hotkey <vk> <modifiers> taken", Hotkey},
    {"tray", 4, 4, "tray click at ms <t>", Tray},
    {"joystick", 8, 8, "joystick <n> <x> <y> <z> <buttons> at ms <t>", Joystick},
};

// The words of a line without its comment; blanks and tabs separate them.
Words Split(std::string_view line) {
  line = line.substr(0, line.find('#'));
  Words words;
  for (std::size_t pos = 0;;) {
    pos = line.find_first_not_of(" \t\r", pos);
    if (pos == std::string_view::npos) return words;
    const std::size_t stop = line.find_first_of(" \t\r", pos);
    words.push_back(line.substr(pos, stop - pos));
    pos = stop;
  }
}

std::string ApplyLine(const Words& words, HeadlessConfig& config, platform::System* system) {
  for (const auto& directive : kDirectives) {
    if (!text::EqualsIgnoringCase(words[0], directive.name)) continue;
    const std::size_t args = words.size() - 1;
    if (args < directive.minArgs || args > directive.maxArgs) {
      return "wrong number of words; write: " + std::string(directive.usage);
    }
    return directive.apply(words, config, system);
  }
  return "unknown directive \"" + std::string(words[0]) + "\"";
}

}  // namespace

std::string ParseDesktopScript(std::string_view text, HeadlessConfig& config,
                               std::string_view source, platform::System* system) {
  HeadlessConfig changed = config;
  int lineNumber = 0;
  for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
    const std::size_t stop = std::min(text.find('\n', start), text.size());
    const Words words = Split(text.substr(start, stop - start));
    start = stop + 1;
    if (words.empty()) continue;
    if (std::string error = ApplyLine(words, changed, system); !error.empty()) {
      return std::string(source) + ":" + std::to_string(lineNumber + 1) + ": " + error;
    }
  }
  config = std::move(changed);
  return {};
}

std::string LoadDesktopScript(platform::System& system, const std::string& path,
                              HeadlessConfig& config) {
  const platform::FileContents file = system.ReadFile(path);
  if (!file.read) {
    const std::string reason =
        file.exists ? text::Cp932ToUtf8(file.error) : std::string("no such file");
    return text::Cp932ToUtf8(path) + ": cannot read the desktop script: " + reason;
  }
  return ParseDesktopScript(file.bytes, config, text::Cp932ToUtf8(path), &system);
}

}  // namespace wrenly::headless

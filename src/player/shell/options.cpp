// The player's options read from "Wrenly.INI", with the keys in the order the start-up reads them.
#include "player/shell/options.h"

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "player/core/player.h"

namespace wrenly::shell {

namespace {

constexpr std::string_view kSection = "Options";
constexpr std::string_view kAuthorLine = "wrenly macro player";

// Decimal, or hexadecimal after "0x" or "$" (a 32-bit pattern); anything else is the default.
std::int32_t OptionInteger(std::string_view value, std::int32_t fallback) {
  if (value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
    return text::IntOrDefault("$" + std::string(value.substr(2)), fallback);
  }
  return text::IntOrDefault(value, fallback);
}

class OptionsFile {
 public:
  OptionsFile(platform::System& system, std::string path)
      : profiles_(system.profiles()), path_(std::move(path)) {}

  std::string Text(std::string_view key) {
    return profiles_.Read(path_, kSection, key).value_or(std::string());
  }
  std::int32_t Integer(std::string_view key, std::int32_t fallback) {
    return OptionInteger(Text(key), fallback);
  }
  // Switches whose test is "= 1": only exactly 1 turns them on.
  bool OnWhenOne(std::string_view key, std::int32_t fallback) {
    return Integer(key, fallback) == 1;
  }
  // Switches whose test is "≠ 0": any non-zero number turns them on.
  bool OnWhenNonZero(std::string_view key, std::int32_t fallback) {
    return Integer(key, fallback) != 0;
  }

 private:
  platform::Profiles& profiles_;
  std::string path_;
};

// Counted back from the far edge; 32-bit arithmetic wraps, as everywhere in the player, so no
// value in the file can overflow.
std::int32_t FromFarEdge(std::int32_t offset, int screenSize, std::int32_t windowSize) {
  const std::int64_t position = std::int64_t{offset} + screenSize - windowSize;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(position));
}

void CheckOptionsFiles(platform::System& system, const std::string& folder, ErrorReport& errors) {
  if (!system.FileExists(folder + "Scribbet.INI") || !system.FileExists(folder + "Wrenly.INI")) {
    ReportFatal(errors, folder + text::Sjis("Wrenly.INI 又は Scribbet.INI が存在しません"));
  }
}

void ShowAboutBox(platform::Dialogs& dialogs) {
  const std::string caption(core::kCaption);
  dialogs.AskMessageBox(caption + "\r\r" + std::string(kAuthorLine), caption,
                        platform::mb::kSetForeground);
}

void ReadMenuPlacement(OptionsFile& file, PlayerOptions& options) {
  options.nearMouseCursor = file.OnWhenOne("nearMouseCursor", 1);
  options.top = file.Integer("top", 10);
  options.left = file.Integer("left", 10);
  options.top_max = file.Integer("top_max", 0);
  options.top_min = file.Integer("top_min", 0);
  options.left_max = file.Integer("left_max", 0);
  options.left_min = file.Integer("left_min", 0);
}

void ReadRemainingKeys(OptionsFile& file, PlayerOptions& options) {
  options.sendinput = file.OnWhenOne("sendinput", 0);
  const std::string editor = file.Text("editor");
  options.editor = editor.empty() ? std::string(kDefaultEditor) : editor;
  options.menuwait = file.Integer("menuwait", 0);
  options.autodelay = file.Integer("autodelay", 0);
  options.autodelay_skip = file.OnWhenNonZero("autodelay_skip", 0);
  options.menuchange = file.OnWhenOne("menuchange", 0);
  options.step_fontsize = file.Integer("step_fontsize", 10);
  options.menu_height = file.Integer("menu_height", 16);
  options.menu_width = file.Integer("menu_width", 60);
  options.TSR_hotkey = file.Text("TSR_hotkey");
  options.TSR_release = file.OnWhenOne("TSR_release", 1);
  options.hidetaskbar = file.OnWhenOne("hidetaskbar", 0);
  options.autopaste = file.OnWhenNonZero("autopaste", 0);
  options.func_error = file.OnWhenOne("func_error", 0);
  options.var_error = file.OnWhenOne("var_error", 0);
}

}  // namespace

PlayerOptions ReadPlayerOptions(platform::System& system, const std::string& programFolder,
                                ErrorReport& errors, platform::Dialogs& dialogs) {
  CheckOptionsFiles(system, programFolder, errors);
  OptionsFile file(system, programFolder + "Wrenly.INI");
  PlayerOptions options;
  options.about = file.OnWhenOne("about", 0);
  if (options.about) ShowAboutBox(dialogs);
  ReadMenuPlacement(file, options);
  ReadRemainingKeys(file, options);
  return options;
}

void ReadStepGeometry(platform::System& system, const std::string& programFolder, int screenWidth,
                      int screenHeight, PlayerOptions& options) {
  OptionsFile file(system, programFolder + "Wrenly.INI");
  options.step_width = file.Integer("step_width", 200);
  options.step_height = file.Integer("step_height", 200);
  options.step_top = file.Integer("step_top", 0);
  options.step_left = file.Integer("step_left", 0);
  if (options.step_top < 0) {
    options.step_top = FromFarEdge(options.step_top, screenHeight, options.step_height);
  }
  if (options.step_left < 0) {
    options.step_left = FromFarEdge(options.step_left, screenWidth, options.step_width);
  }
}

}  // namespace wrenly::shell

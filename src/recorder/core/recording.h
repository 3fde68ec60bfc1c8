// The recording rules: changes of keys and buttons become macro lines for the player.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/keys/key_name_table.h"
#include "platform/geometry.h"
#include "recorder/core/input_event.h"

namespace wrenly::recorder {

// Fed with every change, in the order it happened, so that no tap is lost between two looks at
// the keyboard and no two changes hide one another.
class Recording {
 public:
  // `names` must be the recorder's table (mixed case) and outlive the recording.
  Recording(const keys::KeyNameTable& names, bool selfClick)
      : names_(names), selfClick_(selfClick) {}

  // Appends the lines the event gives to `lines`: none, the event line, or a delay line and the
  // event line. `window` is the recorder's outer rectangle, for the self-click rule.
  void Take(const InputEvent& event, const platform::Rect& window, std::vector<std::string>& lines);

  // While stopped, changes are only noted; resuming records what differs from the state seen
  // when recording stopped, in code order, at the time `now`.
  void Stop();
  void Resume(std::uint32_t now, const platform::Rect& window, std::vector<std::string>& lines);
  bool Stopped() const { return stopped_; }

  // Measuring starts afresh: the next event line gets no delay line before it.
  void SetTimeCount(bool on);

 private:
  using KeyStates = std::array<bool, 256>;

  void Record(int code, bool down, platform::Point at, std::uint32_t time,
              const platform::Rect& window, std::vector<std::string>& lines);
  std::string LineFor(int code, bool down, platform::Point at, const platform::Rect& window) const;

  const keys::KeyNameTable& names_;
  bool selfClick_;
  bool stopped_ = false;
  bool timeCount_ = false;
  std::optional<std::uint32_t> lastEventTime_;
  KeyStates recorded_{};                        // the state each code had when it was last recorded
  KeyStates now_{};                             // the state each code has now, also while stopped
  std::array<platform::Point, 5> pressedAt_{};  // buttons 1, 2 and 4: where they went down
};

}  // namespace wrenly::recorder

// The recorder's window on X11, in Qt. No Qt type crosses this header.
#pragma once

#include <memory>

#include "platform/recorder_form.h"
#include "platform/system.h"

namespace wrenly::qt {

class QtRecorderForm final : public platform::RecorderForm {
 public:
  // Qt must run. While the window runs, a thread of its own reads `inputFd` for the input's
  // events, and calls the owner, as Qt's thread does, with the owner's lock held; `stop` wakes
  // the window when it is requested.
  QtRecorderForm(platform::RecorderFormOwner& owner, const platform::RecorderFormSpec& spec,
                 int inputFd, const platform::StopRequest& stop);
  ~QtRecorderForm() override;
  QtRecorderForm(const QtRecorderForm&) = delete;
  QtRecorderForm& operator=(const QtRecorderForm&) = delete;

  int Run() override;
  void End(int code) override;
  void Append(std::string_view line) override;
  std::string MemoText() override;
  platform::Rect OuterRect() override;
  void After(int ms, std::function<void()> then) override;
  std::optional<std::string> AskSavePath() override;
  int AskMessageBox(std::string_view text, unsigned flags) override;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace wrenly::qt

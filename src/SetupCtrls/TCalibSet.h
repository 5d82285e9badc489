#pragma once
// One calibration set: the controls a calibration run works on, each named by
// the variable that holds it. The run reads the variable each time, so a
// control may be created or replaced after its set was registered; a variable
// that holds no control yet is passed over.

#include <cstdint>

namespace toolkit {
class TButton;
class TComboBox;
class TControl;
} // namespace toolkit

namespace SetupCtrls {

struct TCalibSet {
  // Its items are the channels' lines, one per channel, from channel 0.
  toolkit::TComboBox **ChannelList = nullptr;
  // Reads "Start" again when a run ends.
  toolkit::TButton **RunButton = nullptr;
  // Hidden by every step of a run.
  toolkit::TControl **HiddenOnRun = nullptr;
  // The registering code's own value; the run neither reads nor writes it.
  std::int32_t Tag = 0;
};

} // namespace SetupCtrls

#include "SetupCtrls/TCalibSetList.h"

#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Translation.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/ComboBox.h"

#include <utility>

using namespace toolkit;

namespace SetupCtrls {

quint8 TCalibSetList::Add(const TCalibSet &set)
{
  if (sets_.size() >= MaxSets)
    //: %1 is the most calibration sets the program takes
    throw EListError(Translate("TCalibSetList", "No more than %1 calibration sets").arg(MaxSets));
  sets_.append(set);
  return quint8(sets_.size() - 1);
}

void TCalibSetList::Remove(quint8 position)
{
  if (position >= sets_.size())
    //: %1 is the position asked for
    throw EListError(Translate("TCalibSetList", "List index out of bounds (%1)").arg(int(position)));
  sets_.removeAt(position);
}

void TCalibSetList::CheckChannelLines(int channels) const
{
  for (int i = 0; i < sets_.size(); ++i) {
    const TCalibSet &set = sets_[i];
    TComboBox *list = set.ChannelList ? *set.ChannelList : nullptr;
    if (list && list->Items().size() < channels)
      //: %1 is the calibration set's number, %2 how many channel lines it has, %3 how many a run needs
      throw EListError(Translate("TCalibSetList", "Calibration set %1 has %2 channel lines; a run needs %3")
                           .arg(i)
                           .arg(list->Items().size())
                           .arg(channels));
  }
}

void TCalibSetList::ShowChannel(quint8 channel, const QString &text) const
{
  // The reading stands in the line's second column, after a tab.
  //: a line of the calibration list; %1 is the channel's number, %2 what was read on it
  const QString line = Translate("TCalibSetList", "Channel %1\t%2").arg(QString::number(channel), text);
  for (const TCalibSet &set : std::as_const(sets_)) {
    if (TComboBox *list = set.ChannelList ? *set.ChannelList : nullptr)
      list->SetItem(channel, line);
  }
}

void TCalibSetList::HideOnRun() const
{
  for (const TCalibSet &set : std::as_const(sets_)) {
    if (TControl *control = set.HiddenOnRun ? *set.HiddenOnRun : nullptr)
      control->SetVisible(false);
  }
}

void TCalibSetList::SetButtons(const QString &caption, const TNotifyEvent &onClick) const
{
  for (const TCalibSet &set : std::as_const(sets_)) {
    if (TButton *button = set.RunButton ? *set.RunButton : nullptr) {
      button->OnClick = onClick;
      button->SetCaption(caption);
    }
  }
}

} // namespace SetupCtrls

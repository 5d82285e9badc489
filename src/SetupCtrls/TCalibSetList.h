#pragma once
// The calibration sets a run steps over: every channel's line goes into
// every set's channel list, every step hides what the sets hide, and the
// sets' buttons read Start or Stop.

#include "SetupCtrls/TCalibSet.h"
#include "toolkit/core/Types.h"

#include <QList>
#include <QString>

namespace SetupCtrls {

class TCalibSetList {
public:
  // Set positions are 8-bit.
  static constexpr int MaxSets = 256;

  // Registers a set and gives its position; a full list raises EListError.
  quint8 Add(const TCalibSet &set);
  // EListError for a position past the end.
  void Remove(quint8 position);
  const QList<TCalibSet> &Sets() const { return sets_; }

  // Raises EListError, naming the first set whose channel list holds fewer
  // lines than channels.
  void CheckChannelLines(int channels) const;
  // Writes one channel's line into every set's channel list.
  void ShowChannel(quint8 channel, const QString &text) const;
  void HideOnRun() const;
  // Gives every set's button its caption and click handler.
  void SetButtons(const QString &caption, const toolkit::TNotifyEvent &onClick) const;

private:
  QList<TCalibSet> sets_;
};

} // namespace SetupCtrls

#pragma once

#include "toolkit/controls/CustomPanel.h"

#include <QStringList>

class TTwoJumper;

// The panel's change event: one parameter, Sender (the jumper selected).
using TRadioPanelChangeEvent = toolkit::TNotifyEvent;

// The panel that holds the controls for one card setting. Designed on the
// main window but hidden there; the popup window of the circle that names it
// takes it over for good, with its explanation text shown underneath.
class TRadioPanel : public toolkit::TCustomPanel {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Lines")
  Q_PROPERTY(bool RadioEnabled MEMBER RadioEnabled)
  Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
  Q_PROPERTY(int MemoHeight MEMBER MemoHeight)
  Q_PROPERTY(toolkit::TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
  Q_PROPERTY(toolkit::TNotifyEvent OnRadioChange MEMBER OnRadioChange)
  Q_PROPERTY(toolkit::TNotifyEvent OnActivate MEMBER OnActivate)
  Q_PROPERTY(toolkit::TNotifyEvent OnDeactivate MEMBER OnDeactivate)

public:
  explicit TRadioPanel(TComponent *owner = nullptr);

  QStringList Lines() const { return lines_; }
  void SetLines(const QStringList &lines) { lines_ = lines; }
  toolkit::TAnchors FinalAnchors() const { return finalAnchors_; }
  void SetFinalAnchors(toolkit::TAnchors value);
  bool Placed() const { return placed_; }
  // A popup window has taken the panel: FinalAnchors become its anchors.
  void SetPlaced();

  // Radio selection over the two-pin jumpers standing directly on the panel:
  // jumper ends closed, every other one open.
  void SelectJumper(TTwoJumper *jumper);

  bool RadioEnabled = false;
  int MemoHeight = 58;
  // The sentence that stands on the status line of the window that takes
  // the panel over. One told before there is a window is shown there as the
  // window first shows, so that nothing said of settings made at start is
  // lost.
  QString Status;
  TRadioPanelChangeEvent OnRadioChange;
  toolkit::TNotifyEvent OnActivate;
  toolkit::TNotifyEvent OnDeactivate;

protected:
  // A jumper placed on an option panel draws on its colour and, while
  // RadioEnabled is set, is one of its radio row.
  void ControlChanged(toolkit::TControl *control, bool inserted) override;

private:
  QStringList lines_;
  toolkit::TAnchors finalAnchors_ = toolkit::akLeft | toolkit::akTop;
  bool placed_ = false;
};

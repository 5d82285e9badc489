#pragma once
// The product support the settings program gives: the header across the main
// window, the instructions window that greets a new user, the technical
// support window, and the timer that brings the instructions up by
// themselves once the main window is first active. The same timer steps a
// calibration run over the registered calibration sets.

#include "SetupCtrls/SupportTexts.h"
#include "SetupCtrls/SupportTimer.h"
#include "SetupCtrls/TCalibSetList.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Types.h"
#include "toolkit/platform/Messages.h"

#include <QList>
#include <QString>

class THelpForm;
class TPCIForm;
class TTechForm;
namespace toolkit {
class TForm;
class TLabel;
class TTimerWindow;
} // namespace toolkit

// One installed card's line; a channel's line of a calibration run.
using TPCIEvent = toolkit::TEvent<QString(toolkit::TComponent *Sender, int CardIndex)>;
using TCalibEvent = toolkit::TEvent<QString(toolkit::TComponent *Sender, quint8 Channel, bool &ItsAllBad)>;

class TSetupSupporter : public toolkit::TComponent {
  Q_OBJECT
  Q_CLASSINFO("Translated", "CallHow")
  Q_CLASSINFO("Kept", "CompanyName CardNameA CardNameB")
  Q_PROPERTY(QString CompanyName MEMBER CompanyName)
  Q_PROPERTY(QString CardNameA MEMBER CardNameA)
  Q_PROPERTY(QString CardNameB MEMBER CardNameB)
  Q_PROPERTY(bool UseCardNameB MEMBER UseCardNameB)
  Q_PROPERTY(QString CallHow MEMBER CallHow)
  Q_PROPERTY(bool MultiPort MEMBER MultiPort)
  Q_PROPERTY(quint8 Channels MEMBER Channels)
  Q_PROPERTY(bool ChangeButtons MEMBER ChangeButtons)
  Q_PROPERTY(bool bSeries MEMBER bSeries)
  Q_PROPERTY(toolkit::TNotifyEvent OnBeginCalib READ OnBeginCalib WRITE SetOnBeginCalib)
  Q_PROPERTY(toolkit::TNotifyEvent OnStopButtonClick MEMBER OnStopButtonClick)
  Q_PROPERTY(toolkit::TNotifyEvent OnStartButtonClick MEMBER OnStartButtonClick)

public:
  // The one timer, its identifier and its period.
  static constexpr unsigned TimerId = SetupCtrls::TSupportTimer::TimerId;
  static constexpr unsigned TimerIntervalMs = SetupCtrls::TSupportTimer::TimerIntervalMs;
  static constexpr int MaxCalibSets = SetupCtrls::TCalibSetList::MaxSets;

  explicit TSetupSupporter(toolkit::TComponent *owner = nullptr);
  ~TSetupSupporter() override;

  // Builds the header, the instructions and the technical-support windows,
  // once, at the main window's first activation; the instructions come up by
  // themselves at the next timer tick.
  void InitializeSupport();
  void UpdateTimer();
  void TimerWndProc(toolkit::TMessage &message);
  void TimerTick();
  // Hides the window that holds the clicked Close button.
  void CloseButtonClick(toolkit::TComponent *Sender);
  // The File menu's "Display ... Cards Installed": shows the installed cards.
  void DisplayPCIClick(toolkit::TComponent *Sender);

  QString CardName() const { return UseCardNameB ? CardNameB : CardNameA; }
  // The texts, composed from the settings (SetupCtrls/SupportTexts).
  QString HeaderText(bool cardsFound = true) const;
  QString HelpText() const;
  QString TechText() const;
  // How much the instructions window grows on a large screen: the smaller
  // of height/450 and width/800, never below 1.
  static double HelpScale(int screenWidth, int screenHeight);

  bool HelpPending() const { return helpPending_; }
  bool Calibrating() const { return calibrating_; }

  // Calibration. A run steps once a tick while Calibrating is set.
  void SetCalibrating(bool Value);
  // Registers a set and gives its position; a full list raises EListError.
  quint8 AddCalibSet(const SetupCtrls::TCalibSet &set);
  void RemoveCalibSet(quint8 position);
  const QList<SetupCtrls::TCalibSet> &CalibSets() const { return calibSets_.Sets(); }
  // Starts a run: every channel list must hold a line per channel (else
  // EListError, and no run); with ChangeButtons the sets' buttons read
  // "Stop" and end the run.
  void StartCalibration();
  // Ends a run; with ChangeButtons the sets' buttons read "Start" again and
  // raise OnStartButtonClick.
  void StopCalibration();
  // Writes one channel's line into every set's channel list.
  void ShowChannel(quint8 Channel, const QString &text);
  const toolkit::TNotifyEvent &OnBeginCalib() const { return onBeginCalib_; }
  void SetOnBeginCalib(const toolkit::TNotifyEvent &handler);
  toolkit::TTimerWindow *TimerWindow() const { return timer_.Window(); }

  QString CompanyName;
  QString CardNameA;
  QString CardNameB;
  bool UseCardNameB = false;
  QString CallHow;
  bool MultiPort = false;
  quint8 Channels = 8;
  bool ChangeButtons = true;
  bool bSeries = true;
  TPCIEvent OnGetCardString;
  TCalibEvent OnGetCalibString;
  toolkit::TNotifyEvent OnStopButtonClick;
  toolkit::TNotifyEvent OnStartButtonClick;

  toolkit::TLabel *HeaderLabel = nullptr;
  THelpForm *HelpForm = nullptr;
  TTechForm *TechForm = nullptr;
  TPCIForm *PCIForm = nullptr;

private:
  SetupCtrls::TSupportTexts texts() const;
  toolkit::TForm *mainForm() const;
  void calibrationStep();

  bool helpPending_ = false;
  bool calibrating_ = false;
  toolkit::TNotifyEvent onBeginCalib_;
  SetupCtrls::TCalibSetList calibSets_;
  SetupCtrls::TSupportTimer timer_;
};

#include "SetupCtrls/TSetupSupporter.h"

#include "SetupCtrls/SupportTexts.h"
#include "SetupCtrls/SupportWindows.h"
#include "SetupCtrls/TCalibSetList.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPCIForm.h"
#include "toolkit/core/Translation.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MessageBox.h"
#include "toolkit/stdctrls/Label.h"

using namespace toolkit;

TSetupSupporter::TSetupSupporter(TComponent *owner)
    : TComponent(owner), timer_(
                             this, [this] { TimerTick(); }, [this] { return helpPending_ || calibrating_; })
{}

TSetupSupporter::~TSetupSupporter() = default;

TForm *TSetupSupporter::mainForm() const
{
  return qobject_cast<TForm *>(Owner());
}

SetupCtrls::TSupportTexts TSetupSupporter::texts() const
{
  // Matched by position, so the order here must follow that of TSupportTexts.
  return {CompanyName, CardName(), bSeries, CallHow, MultiPort, bool(OnGetCardString)};
}

QString TSetupSupporter::HeaderText(bool cardsFound) const
{
  return texts().Header(cardsFound);
}

QString TSetupSupporter::HelpText() const
{
  return texts().Help();
}

QString TSetupSupporter::TechText() const
{
  return texts().Tech();
}

double TSetupSupporter::HelpScale(int screenWidth, int screenHeight)
{
  return SetupCtrls::HelpScale(screenWidth, screenHeight);
}

void TSetupSupporter::InitializeSupport()
{
  TForm *main = mainForm();
  if (!main)
    return;
  const TNotifyEvent close = [this](TComponent *sender) { CloseButtonClick(sender); };
  HeaderLabel = SetupCtrls::BuildHeader(main);
  HelpForm = SetupCtrls::BuildHelpForm(main, HelpText());
  TechForm = SetupCtrls::BuildTechForm(main, TechText(), close);
  // Without a card handler there is no list of installed cards, and the
  // cards count as found.
  bool cardsFound = true;
  if (OnGetCardString)
    PCIForm = SetupCtrls::BuildCardList(
        main, CardName(), [this](int index) { return OnGetCardString(this, index); }, close,
        [this](TComponent *sender) { DisplayPCIClick(sender); }, cardsFound);
  HeaderLabel->SetCaption(HeaderText(cardsFound));
  // Set only once HelpForm exists, because TimerTick uses that pointer unchecked while this flag
  // is on.
  helpPending_ = true;
  UpdateTimer();
}

void TSetupSupporter::DisplayPCIClick(TComponent *)
{
  if (PCIForm) {
    PCIForm->SetVisible(true);
    PCIForm->BringToFront();
  }
}

void TSetupSupporter::CloseButtonClick(TComponent *Sender)
{
  // The window is found from the clicked button, so one handler serves both windows. It is hidden
  // rather than destroyed, which lets DisplayPCIClick show the card list again.
  if (TForm *window = GetParentForm(qobject_cast<TControl *>(Sender)))
    window->SetVisible(false);
}

void TSetupSupporter::UpdateTimer()
{
  timer_.Update();
}

void TSetupSupporter::TimerWndProc(TMessage &message)
{
  timer_.WndProc(message);
}

void TSetupSupporter::TimerTick()
{
  // The instructions take a whole tick: a run started before they show makes its first step on the
  // next one.
  if (helpPending_) {
    HelpForm->Show();
    HelpForm->BringToFront();
    helpPending_ = false;
    UpdateTimer();
    return;
  }
  calibrationStep();
}

void TSetupSupporter::SetOnBeginCalib(const TNotifyEvent &handler)
{
  onBeginCalib_ = handler;
  UpdateTimer();
}

void TSetupSupporter::SetCalibrating(bool Value)
{
  if (Value == calibrating_)
    return;
  calibrating_ = Value;
  UpdateTimer();
}

quint8 TSetupSupporter::AddCalibSet(const SetupCtrls::TCalibSet &set)
{
  return calibSets_.Add(set);
}

void TSetupSupporter::RemoveCalibSet(quint8 position)
{
  calibSets_.Remove(position);
}

void TSetupSupporter::StartCalibration()
{
  calibSets_.CheckChannelLines(Channels);
  if (ChangeButtons)
    //: the button that stops a calibration run
    calibSets_.SetButtons(Translate("TSetupSupporter", "Stop"), [this](TComponent *) { StopCalibration(); });
  SetCalibrating(true);
}

void TSetupSupporter::StopCalibration()
{
  if (ChangeButtons)
    //: the button that starts a calibration run
    calibSets_.SetButtons(Translate("TSetupSupporter", "Start"), OnStartButtonClick);
  SetCalibrating(false);
}

void TSetupSupporter::ShowChannel(quint8 Channel, const QString &text)
{
  calibSets_.ShowChannel(Channel, text);
}

void TSetupSupporter::calibrationStep()
{
  // Called directly, not raised: an error in it is the step's error, which
  // the timer reports with the run held.
  if (const TNotifyEvent beginCalib = onBeginCalib_)
    beginCalib(this);
  // A handler may reassign the event that called it; this step keeps the one
  // it began with.
  const TCalibEvent getCalibString = OnGetCalibString;
  if (!getCalibString) {
    SetCalibrating(false); // stops the timer before the box
    //: the program's calibration has no way to read the card; OnGetCalibString is the name of that handler
    MessageBox(Translate("TSetupSupporter", "Error: calibration begun, but OnGetCalibString isn't assigned."),
               //: the title of the message saying the calibration has no way to read the card
               Translate("TSetupSupporter", "OnGetCalibString Not Assigned"), MB_OK | MB_ICONWARNING);
    StopCalibration();
    return;
  }
  calibSets_.HideOnRun();
  bool itsAllBad = true;
  for (int channel = 0; channel < Channels; ++channel)
    ShowChannel(quint8(channel), getCalibString(this, quint8(channel), itsAllBad));
  if (!itsAllBad)
    return;
  SetCalibrating(false);
  //: no channel of the card's analogue-to-digital converter answered during calibration
  const QString failure = Translate("TSetupSupporter", "Total A/D failure. The card may not be installed, or it may be "
                                                       "installed at a different base address.");
  //: the title of the message saying no channel answered during calibration
  const QString failureTitle = Translate("TSetupSupporter", "Total A/D failure");
  if (MessageBox(failure, failureTitle, MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING) == IDRETRY)
    SetCalibrating(true);
  else
    StopCalibration();
}

#include "SetupCtrls/TSetupSupporter.h"

#include "LLKRXWDM/LLKRXWDM.h"
#include "SetupCtrls/SupportTexts.h"
#include "SetupCtrls/TCalibSetList.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPCIForm.h"
#include "SetupCtrls/TTechForm.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/forms/Application.h"
#include "toolkit/forms/Form.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/MessageBox.h"
#include "toolkit/forms/Screen.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/platform/TimerWindow.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Label.h"
#include "toolkit/stdctrls/Memo.h"


#include <algorithm>
#include <cmath>

using namespace toolkit;

namespace {

// The header across the main window.
constexpr int HeaderPoints = 18;
// The instructions window is laid out for a screen of this size.
constexpr double DesignedScreenWidth = 800;
constexpr double DesignedScreenHeight = 450;

const QString NoCalibHandlerText = QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned.");
const QString NoCalibHandlerCaption = QStringLiteral("OnGetCalibString Not Assigned");
const QString TotalFailureText = QStringLiteral(
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.");
const QString TotalFailureCaption = QStringLiteral("Total A/D failure");

} // namespace

TSetupSupporter::TSetupSupporter(TComponent *owner) : TComponent(owner)
{
  helpPending_ = false;
  calibrating_ = false;
  timerWindow_ = new TTimerWindow([this](TMessage &message) { TimerWndProc(message); }, this);
}

TSetupSupporter::~TSetupSupporter()
{
  calibrating_ = false;
  helpPending_ = false;
  UpdateTimer();
  delete timerWindow_; // ends any timer of it
  timerWindow_ = nullptr;
}

TForm *TSetupSupporter::mainForm() const
{
  return qobject_cast<TForm *>(parent());
}

SetupCtrls::TSupportTexts TSetupSupporter::texts() const
{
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
  const double factor = std::min(screenHeight / DesignedScreenHeight, screenWidth / DesignedScreenWidth);
  return std::max(1.0, factor);
}

void TSetupSupporter::InitializeSupport()
{
  TForm *main = mainForm();
  if (!main)
    return;
  buildHeader(main);
  buildHelpForm(main);
  buildTechForm(main);
  // Without a card handler there is no list of installed cards, and the
  // cards count as found.
  const bool cardsFound = OnGetCardString ? buildCardList(main) : true;
  HeaderLabel->SetCaption(HeaderText(cardsFound));
  helpPending_ = true;
  UpdateTimer();
}

void TSetupSupporter::buildHeader(TForm *main)
{
  HeaderLabel = new TLabel(main);
  HeaderLabel->SetName("HeaderLabel");
  HeaderLabel->SetParent(main);
  HeaderLabel->SetAutoSize(false);
  HeaderLabel->SetAlignment(taCenter);
  TFont font;
  font.Name = QStringLiteral("Tahoma");
  font.SetSize(HeaderPoints);
  font.Bold = true;
  font.Color = clBlack;
  HeaderLabel->SetFont(font);
  HeaderLabel->SetBounds(0, 0, main->ClientWidth(), font.TextHeight());
  HeaderLabel->SetAlign(alTop);
}

void TSetupSupporter::buildHelpForm(TForm *main)
{
  HelpForm = new THelpForm(main);
  HelpForm->Build(HelpText(), HelpScale(Screen::Width(), Screen::Height()));
}

void TSetupSupporter::buildTechForm(TForm *main)
{
  TechForm = new TTechForm(main);
  TechForm->Build(TechText(), [this](TComponent *sender) { CloseButtonClick(sender); });
}

bool TSetupSupporter::buildCardList(TForm *main)
{
  addMenuEntry(main);
  PCIForm = new TPCIForm(main);
  PCIForm->Build(CardName(), [this](TComponent *sender) { CloseButtonClick(sender); });
  PCIForm->SetVisible(true);
  const bool found = listCards();
  if (!found)
    PCIForm->PCIMemo->SetLines({QStringLiteral("No Card Found")});
  return found;
}

void TSetupSupporter::addMenuEntry(TForm *main)
{
  TMainMenu *menu = main->Menu();
  if (!menu)
    return;
  TMenuItem *bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem *file = bar->Items(i);
    if (file->Caption() != QLatin1String("&File"))
      continue;
    auto *entry = new TMenuItem(file);
    entry->setObjectName("DisplayPCI");
    entry->SetCaption(QStringLiteral("Display ") + CardName() + QStringLiteral(" Cards Installed"));
    entry->OnClick = [this](TComponent *sender) { DisplayPCIClick(sender); };
    file->Insert(0, entry);
    return;
  }
}

bool TSetupSupporter::listCards()
{
  LLKRXWDM::LoadDriverLibrary();
  // Nothing is called through a library that is missing or incomplete.
  const std::int32_t count = LLKRXWDM::GetNumCards().value_or(0);
  if (count <= 0)
    return false;
  QStringList lines;
  for (std::int32_t index = 0; index < count; ++index) {
    const QString line = OnGetCardString(this, int(index));
    if (!line.isEmpty())
      lines.append(line);
  }
  PCIForm->PCIMemo->SetLines(lines);
  return !lines.isEmpty();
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
  if (TForm *window = GetParentForm(qobject_cast<TControl *>(Sender)))
    window->SetVisible(false);
}

void TSetupSupporter::UpdateTimer()
{
  if (!timerWindow_)
    return;
  timerWindow_->KillTimer(TimerId);
  if ((helpPending_ || calibrating_) && !timerWindow_->SetTimer(TimerId, TimerIntervalMs))
    throw EOutOfResources(QStringLiteral("Not enough timers available"));
}

void TSetupSupporter::TimerWndProc(TMessage &message)
{
  if (message.Msg != WM_TIMER) {
    timerWindow_->DefWindowProc(message);
    return;
  }
  try {
    TimerTick();
  } catch (const Exception &error) {
    reportTickError(error.Message);
  } catch (const std::exception &error) {
    reportTickError(QString::fromLocal8Bit(error.what()));
  }
}

void TSetupSupporter::reportTickError(const QString &message)
{
  auto *application = TApplication::Instance();
  if (!application)
    return;
  // One report at a time: no step, and so no second report of the same
  // fault, comes while the user reads this one. The run then goes on.
  timerWindow_->KillTimer(TimerId);
  TComponentRef<TSetupSupporter> self(this);
  application->ShowException(message, [self, application] {
    if (!self)
      return;
    try {
      self->UpdateTimer();
    } catch (const Exception &error) {
      application->ShowException(error.Message);
    }
  });
}

void TSetupSupporter::TimerTick()
{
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

quint8 TSetupSupporter::AddCalibSet(const TCalibSet &set)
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
    calibSets_.SetButtons(QStringLiteral("Stop"), [this](TComponent *) { StopCalibration(); });
  SetCalibrating(true);
}

void TSetupSupporter::StopCalibration()
{
  if (ChangeButtons)
    calibSets_.SetButtons(QStringLiteral("Start"), OnStartButtonClick);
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
    MessageBox(NoCalibHandlerText, NoCalibHandlerCaption, MB_OK | MB_ICONWARNING);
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
  if (MessageBox(TotalFailureText, TotalFailureCaption, MB_RETRYCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING) == IDRETRY)
    SetCalibrating(true);
  else
    StopCalibration();
}

#include "SetupCtrls/TSetupSupporter.h"

#include "LLKRXWDM/LLKRXWDM.h"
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

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace toolkit;

namespace {

const QString CRLF = QStringLiteral("\r\n");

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

// A value put into rich text stays text: a brace or a backslash in a name
// cannot open a group or a control word, and what is not ASCII goes as a
// Unicode control word.
QString richTextEscaped(const QString &value)
{
  QString escaped;
  for (const QChar c : value) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
      escaped += QLatin1Char('\\') + c;
    else if (c.unicode() < 0x20)
      continue; // no control characters in a name
    else if (c.unicode() < 0x80)
      escaped += c;
    else
      escaped += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
  }
  return escaped;
}

} // namespace

TSetupSupporter::TSetupSupporter(QObject *owner) : QObject(owner)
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

QString TSetupSupporter::HeaderText(bool cardsFound) const
{
  if (!cardsFound)
    return QStringLiteral("No ") + CardName() + (bSeries ? QStringLiteral(" Series Card") : QString()) +
           QStringLiteral(" Found");
  return CardName() + SeriesWord() + QStringLiteral(" Settings Program");
}

QString TSetupSupporter::HelpText() const
{
  QString text =
      QStringLiteral(
          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
          "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
          "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0") +
      CRLF + QStringLiteral("{\\b ");
  text += richTextEscaped(CompanyName) + QLatin1Char(' ') + richTextEscaped(CardName()) + SeriesWord();
  text += QStringLiteral(" Settings Program}\\par\\par\\fs24") + CRLF;
  text += QStringLiteral("This program will help you configure the option jumpers and settings associated with this "
                         "product. You should have the product in-hand when first using this program.\\par\\par") +
          CRLF;
  text += QStringLiteral("{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
                         "switches.\\par\\par") +
          CRLF;
  text += QStringLiteral("{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
                         "and optional features of the product family.\\par\\par") +
          CRLF;
  text += QStringLiteral("{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
                         "actually controlling the hardware device. Run this settings program again once the card is "
                         "installed. ");
  text += QStringLiteral("Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then "
                         "perform the {\\cf3 calibration circles}.\\par\\par") +
          CRLF;
  text +=
      QStringLiteral("Mouse over the highlight circles to see configuration or information popups for {\\cf1 "
                     "setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup "
                     "remain on-screen. ");
  text += QStringLiteral("You can have all or as many of these popups onscreen at the same time as you "
                         "desire.\\par\\par") +
          CRLF;
  if (MultiPort)
    text += QStringLiteral("{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
                           "configuration options for each port are handled identically; ") +
            QStringLiteral("this program only shows the setup once, but you need to perform this setup for each "
                           "group of options on your device.\\par\\par") +
            CRLF;
  if (OnGetCardString)
    text += QStringLiteral("To see a list of ") + richTextEscaped(CardName()) +
            QStringLiteral(" cards installed, click \"Display ") + richTextEscaped(CardName()) +
            QStringLiteral(" Cards Installed\" under the File menu.\\par\\par") + CRLF;
  return text + QStringLiteral("}");
}

QString TSetupSupporter::TechText() const
{
  return QStringLiteral("There are several ways to get technical support. First and fastest is to skim the relevant "
                        "sections of the manual. However, some questions require personal assistance, and ") +
         CompanyName + QStringLiteral(" stands ready to provide that help. You can call us ") + CallHow +
         QStringLiteral(" for any of your product questions.") + CRLF + CRLF +
         QStringLiteral("In order to provide the best and fastest support possible, we ask that you be at your "
                        "computer when you call, and have the ") +
         CompanyName + QStringLiteral(" product manual and Software Master CD at hand.");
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
  HeaderLabel = new TLabel;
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
  TechForm->Build(TechText(), [this](QObject *sender) { CloseButtonClick(sender); });
}

bool TSetupSupporter::buildCardList(TForm *main)
{
  addMenuEntry(main);
  PCIForm = new TPCIForm(main);
  PCIForm->Build(CardName(), [this](QObject *sender) { CloseButtonClick(sender); });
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
    entry->OnClick = [this](QObject *sender) { DisplayPCIClick(sender); };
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

void TSetupSupporter::DisplayPCIClick(QObject *)
{
  if (PCIForm) {
    PCIForm->SetVisible(true);
    PCIForm->BringToFront();
  }
}

void TSetupSupporter::CloseButtonClick(QObject *Sender)
{
  if (TForm *window = ParentForm(qobject_cast<QWidget *>(Sender)))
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
  QPointer<TSetupSupporter> self(this);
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
  if (calibSets_.size() >= MaxCalibSets)
    throw EListError(QStringLiteral("No more than %1 calibration sets").arg(MaxCalibSets));
  calibSets_.append(set);
  return quint8(calibSets_.size() - 1);
}

void TSetupSupporter::RemoveCalibSet(quint8 position)
{
  if (position >= calibSets_.size())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(int(position)));
  calibSets_.removeAt(position);
}

void TSetupSupporter::StartCalibration()
{
  for (int i = 0; i < calibSets_.size(); ++i) {
    const TCalibSet &set = calibSets_[i];
    TComboBox *list = set.ChannelList ? *set.ChannelList : nullptr;
    if (list && list->Items().size() < Channels)
      throw EListError(QStringLiteral("Calibration set %1 has %2 channel lines; a run needs %3")
                           .arg(i)
                           .arg(list->Items().size())
                           .arg(Channels));
  }
  if (ChangeButtons) {
    for (const TCalibSet &set : std::as_const(calibSets_)) {
      if (TButton *button = set.RunButton ? *set.RunButton : nullptr) {
        button->OnClick = [this](QObject *) { StopCalibration(); };
        button->SetCaption(QStringLiteral("Stop"));
      }
    }
  }
  SetCalibrating(true);
}

void TSetupSupporter::StopCalibration()
{
  if (ChangeButtons) {
    for (const TCalibSet &set : std::as_const(calibSets_)) {
      if (TButton *button = set.RunButton ? *set.RunButton : nullptr) {
        button->OnClick = OnStartButtonClick;
        button->SetCaption(QStringLiteral("Start"));
      }
    }
  }
  SetCalibrating(false);
}

void TSetupSupporter::ShowChannel(quint8 Channel, const QString &text)
{
  const QString line = QStringLiteral("Channel %1\t").arg(int(Channel)) + text;
  for (const TCalibSet &set : std::as_const(calibSets_)) {
    if (TComboBox *list = set.ChannelList ? *set.ChannelList : nullptr)
      list->SetItem(Channel, line);
  }
}

void TSetupSupporter::hideOnRun()
{
  for (const TCalibSet &set : std::as_const(calibSets_)) {
    if (TControl *control = set.HiddenOnRun ? *set.HiddenOnRun : nullptr)
      control->SetVisible(false);
  }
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
  hideOnRun();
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

#include "app/template.h"

#include "SetupCtrls/HexAddress.h"
#include "SetupCtrls/Registration.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TTechForm.h"
#include "SetupCtrls/TTwoJumper.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ClassRegistry.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Component.h"
#include "toolkit/Edit.h"
#include "toolkit/Exceptions.h"
#include "toolkit/FormReader.h"
#include "toolkit/MainMenu.h"

using namespace toolkit;

void InitSettingsResources()
{
  Q_INIT_RESOURCE(settings);
}

void InitSettings()
{
  InitSettingsResources();
  SetupCtrls::RegisterClasses();
}

template <typename T> void TMainForm::bind(T *&field, const char *name)
{
  field = qobject_cast<T *>(FindComponent(this, QString::fromLatin1(name)));
  if (!field)
    throw EReadError(QStringLiteral("The main window's description lacks %1").arg(QLatin1String(name)));
}

TMainForm::TMainForm(QWidget *parent) : TForm(parent)
{
  Publish<TNotifyEvent>("Exit2Click", [this](QObject *sender) { Exit2Click(sender); });
  Publish<TNotifyEvent>("FormActivate", [this](QObject *sender) { FormActivate(sender); });
  Publish<TNotifyEvent>("Howtousethisprogram1Click",
                        [this](QObject *sender) { Howtousethisprogram1Click(sender); });
  Publish<TNotifyEvent>("TechnicalSupport1Click", [this](QObject *sender) { TechnicalSupport1Click(sender); });
  Publish<TKeyPressEvent>("BaseEditKeyPress", [this](QObject *sender, QChar &key) { BaseEditKeyPress(sender, key); });
  Publish<TNotifyEvent>("BaseEditExit", [this](QObject *sender) { BaseEditExit(sender); });
  Publish<TNotifyEvent>("IRQPanelEnter", [this](QObject *sender) { IRQPanelEnter(sender); });
  Publish<TNotifyEvent>("IRQBoxChange", [this](QObject *sender) { IRQBoxChange(sender); });
  Publish<TNotifyEvent>("FilterCheckClick", [this](QObject *sender) { FilterCheckClick(sender); });
  Publish<TNotifyEvent>("FilterPanelEnter", [this](QObject *sender) { FilterPanelEnter(sender); });

  FormReader::ReadResource(this, QStringLiteral(":/template.form"));

  bind(BoardImage1, "BoardImage1");
  bind(BaseHighlight, "BaseHighlight");
  bind(IRQHighlight, "IRQHighlight");
  bind(FilterHighlight, "FilterHighlight");
  bind(FilterPanel, "FilterPanel");
  bind(FilterDips, "FilterDips");
  for (int k = 0; k < 8; ++k)
    bind(FilterChecks[k], QStringLiteral("FilterCheck%1").arg(k).toLatin1().constData());
  bind(BasePanel, "BasePanel");
  bind(BaseBA, "BaseBA");
  bind(BaseEdit, "BaseEdit");
  bind(IRQPanel, "IRQPanel");
  bind(IRQBox, "IRQBox");
  bind(MainMenu1, "MainMenu1");
  bind(File1, "File1");
  bind(Exit2, "Exit2");
  bind(Help1, "Help1");
  bind(Howtousethisprogram1, "Howtousethisprogram1");
  bind(TechnicalSupport1, "TechnicalSupport1");
  bind(SetSup, "SetSup");
}

TMainForm::~TMainForm() = default;

void TMainForm::Exit2Click(QObject *)
{
  Close();
}

void TMainForm::FormActivate(QObject *)
{
  // Later activations run nothing, even when building fails and is reported.
  OnActivate = nullptr;
  SetSup->InitializeSupport();
}

void TMainForm::Howtousethisprogram1Click(QObject *)
{
  if (SetSup->HelpForm)
    SetSup->HelpForm->SetVisible(true);
}

void TMainForm::TechnicalSupport1Click(QObject *)
{
  if (SetSup->TechForm)
    SetSup->TechForm->SetVisible(true);
}

void TMainForm::BaseEditKeyPress(QObject *, QChar &Key)
{
  const char16_t c = Key.unicode();
  if (c == 8 || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
    return;
  if (c >= u'a' && c <= u'f') {
    Key = QChar(char16_t(c - u'a' + u'A'));
    return;
  }
  if (c == 13)
    commitBaseAddress();
  Key = QChar(); // nothing else reaches the box, not even Enter
}

void TMainForm::BaseEditExit(QObject *)
{
  commitBaseAddress();
}

void TMainForm::commitBaseAddress()
{
  // Only hexadecimal digits count (pasted text may hold anything). Leading
  // zeros are kept apart from the eight digits that are read.
  const QString digits = SetupCtrls::HexDigitsOf(BaseEdit->Text());
  if (!digits.isEmpty()) {
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0'))
      ++zeros;
    // Eight digits with the top bit set read as a negative number, which
    // the clamp then raises to the lowest address.
    const auto number = std::int32_t(SetupCtrls::HexDigitsValue(digits.mid(zeros, 8)).value_or(0));
    const std::int32_t address = std::clamp<std::int32_t>(number, 0x100, 0x3FF);
    BaseBA->SetBaseAddressStr(QString::asprintf("%x", unsigned(address)));
  }
  // A box without any digit leaves the address as it is; either way the box
  // shows what the switch picture shows.
  BaseEdit->SetText(BaseBA->BaseAddressStr());
}

void TMainForm::IRQPanelEnter(QObject *)
{
  // The row starts as on a new card, once; later entries keep the user's
  // choice, which focus moving about the window must not wipe.
  if (!irqJumpers_[1]) {
    for (int index = 1; index <= 11; ++index) {
      auto *jumper = new TTwoJumper(nullptr);
      jumper->Tag = index;
      jumper->SetOrientation(otRight);
      jumper->SetBounds(210 - 17 * index, 48, 18, 34);
      jumper->SetParent(IRQPanel);
      jumper->SetVisible(true);
      jumper->OnClick = [this](QObject *sender) { IRQJumperClick(sender); };
      irqJumpers_[index] = jumper;
      jumper->SetClosed(false);
    }
    IRQBox->SetItemIndex(0); // set in code: raises no OnChange
  }
}

void TMainForm::IRQJumperClick(QObject *Sender)
{
  auto *jumper = qobject_cast<TTwoJumper *>(Sender);
  if (!jumper)
    return;
  IRQBox->SetItemIndex(jumper->Closed() ? jumper->Tag : 0);
  IRQBoxChange(Sender);
}

void TMainForm::IRQBoxChange(QObject *)
{
  const int selected = IRQBox->ItemIndex();
  for (int index = 1; index <= 11; ++index) {
    if (irqJumpers_[index])
      irqJumpers_[index]->SetClosed(index == selected);
  }
}

void TMainForm::FilterCheckClick(QObject *Sender)
{
  auto *box = qobject_cast<TCheckBox *>(Sender);
  if (!box)
    return;
  QString value = FilterDips->BinaryValueStr();
  const int position = box->Tag;
  if (position < 0 || position >= value.size())
    return;
  value[position] = box->Checked() ? QLatin1Char('1') : QLatin1Char('0');
  FilterDips->SetBinaryValueStr(value);
}

void TMainForm::FilterPanelEnter(QObject *) {}

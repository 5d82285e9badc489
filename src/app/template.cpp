#include "app/template.h"

#include "app/CardResources.h"
#include "app/ClashCheck.h"

#include "SetupCtrls/AddressEntry.h"
#include "SetupCtrls/HexAddress.h"
#include "SetupCtrls/Registration.h"
#include "SetupCtrls/TBaseAddress.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TDipSwitch.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TPopupForm.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TSettingsSheet.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTechForm.h"
#include "SetupCtrls/TTwoJumper.h"
#include "app/CommandLine.h"
#include "toolkit/core/Component.h"
#include "toolkit/core/Exceptions.h"
#include "toolkit/core/Printable.h"
#include "toolkit/core/Translation.h"
#include "toolkit/forms/FileDialog.h"
#include "toolkit/forms/MainMenu.h"
#include "toolkit/forms/MessageBox.h"
#include "toolkit/forms/PrintDialog.h"
#include "toolkit/graphics/PdfPage.h"
#include "toolkit/platform/ComputerResources.h"
#include "toolkit/platform/FileReplace.h"
#include "toolkit/platform/PrintSystem.h"
#include "toolkit/platform/ProgramName.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/StatusBar.h"
#include "toolkit/streaming/ClassRegistry.h"
#include "toolkit/streaming/FormReader.h"

#include <cstdio>
#include <new>

#ifndef SETTINGS_VERSION
#error "SETTINGS_VERSION comes from the build (CMakeLists.txt)"
#endif

using namespace toolkit;

namespace {

constexpr const auto &kIRQLevels = kCardIRQLevels;
constexpr int kFilterCount = 8;
// The program as its About box names it.
constexpr const char *kAboutName = "QRL-8 Settings";

bool IsHexDigits(const QString &text)
{
  return !text.isEmpty() && SetupCtrls::HexDigitsOf(text).size() == text.size();
}

// "5" or "IRQ5" (any case): the IRQ box's item; "none": item 0.
std::optional<int> IRQItemOf(QString text)
{
  text = text.trimmed();
  if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
    return 0;
  if (text.startsWith(QLatin1String("IRQ"), Qt::CaseInsensitive))
    text = text.mid(3);
  bool number = false;
  const int level = text.toInt(&number);
  for (std::size_t item = 0; number && item < kIRQLevels.size(); ++item)
    if (kIRQLevels[item] == level)
      return int(item) + 1;
  return std::nullopt;
}

// "1,3": filters 1 and 3, the boxes with Tags 0 and 2; "none": no filter.
// Nothing at all is no list: most often a variable left empty.
std::optional<QList<int>> FilterTagsOf(const QString &text)
{
  QList<int> tags;
  const QString list = text.trimmed();
  if (list.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
    return tags;
  for (const QString &item : list.split(QLatin1Char(','))) {
    bool number = false;
    const int filter = item.trimmed().toInt(&number);
    if (!number || filter < 1 || filter > kFilterCount)
      return std::nullopt;
    tags << filter - 1;
  }
  return tags;
}

// name followed by the filter switch's lever for the filter with Tag tag,
// as the card and the picture label it: "Filter 1 (lever F0)".
QString WithFilterLever(const QString &name, int tag)
{
  //: %1 a filter's name or number, %2 the number of its lever on the filter switch (F0 to F7)
  return Translate("TMainForm", "%1 (lever F%2)").arg(name, QString::number(tag));
}

// The caption of the boxes that tell why printing failed.
QString PrintCaption()
{
  //: The title of a message box about printing
  return Translate("TMainForm", "Print");
}

QString LevelList()
{
  QStringList levels;
  for (const int level : kIRQLevels)
    levels << QString::number(level);
  return levels.join(QStringLiteral(", "));
}

// A support window asked for from the Help menu is shown; one in sight stays
// as it is, and one the user minimized, out of sight, is restored.
void ShowSupportWindow(TForm *window)
{
  if (!window)
    return;
  if (window->Visible() && window->WindowState() == wsMinimized) {
    window->SetWindowState(wsNormal);
    window->BringToFront();
    return;
  }
  window->SetVisible(true);
}

} // namespace

TStartSettings CheckStartSettings(const std::optional<QString> &address, const std::optional<QString> &irq,
                                  const std::optional<QString> &filters, const std::optional<std::string> &sheet,
                                  const std::optional<QString> &printer)
{
  TStartSettings settings;
  settings.Sheet = sheet;
  settings.Printer = printer;
  QStringList errors;
  // Hexadecimal digits alone, spaces around them aside: the typing rules then
  // clamp the number and say so, but a character the box would drop (a 0x
  // prefix, a sign) is a slip to be told of, not dropped.
  if (address) {
    if (IsHexDigits(address->trimmed()))
      settings.Address = address->trimmed();
    else
      //: %1 the value given to --address
      errors << Translate("TMainForm", "--address \"%1\": an address is hexadecimal digits 0-9 and A-F, such as 300")
                    .arg(Printable(*address));
  }
  if (irq) {
    settings.IRQItem = IRQItemOf(*irq);
    if (!settings.IRQItem)
      //: %1 the value given to --irq, %2 the levels, such as "2, 3, 4"; "none" is the value to type
      errors << Translate("TMainForm", "--irq \"%1\": the levels are %2, or none").arg(Printable(*irq), LevelList());
  }
  if (filters) {
    settings.FilterTags = FilterTagsOf(*filters);
    if (!settings.FilterTags)
      //: %1 the value given to --filters, %2 the number of filters; "none" is the value to type
      errors << Translate("TMainForm",
                          "--filters \"%1\": the filters are 1 to %2, separated by commas (such as 1,3), or none")
                    .arg(Printable(*filters), QString::number(kFilterCount));
  }
  if (sheet && sheet->empty())
    errors << Translate("TMainForm", "--sheet: the file to write is missing");
  settings.Error = errors.join(QLatin1Char('\n'));
  return settings;
}

int ReportStartSettingsError(const TStartSettings &settings)
{
  for (const QString &line : settings.Error.split(QLatin1Char('\n')))
    std::fprintf(stderr, "%s: %s\n", qPrintable(InvokedName()), qPrintable(line));
  std::fprintf(stderr, "%s\n", qPrintable(TryHelpSentence(InvokedName())));
  return UsageErrorStatus;
}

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

TMainForm::TMainForm(TComponent *owner) : TForm(owner)
{
  Publish<TNotifyEvent>("SaveSettingsSheet1Click", [this](TComponent *sender) { SaveSettingsSheet1Click(sender); });
  Publish<TNotifyEvent>("Print1Click", [this](TComponent *sender) { Print1Click(sender); });
  Publish<TNotifyEvent>("PrintPreview1Click", [this](TComponent *sender) { PrintPreview1Click(sender); });
  Publish<TNotifyEvent>("Exit2Click", [this](TComponent *sender) { Exit2Click(sender); });
  Publish<TNotifyEvent>("FormActivate", [this](TComponent *sender) { FormActivate(sender); });
  Publish<TNotifyEvent>("Howtousethisprogram1Click", [this](TComponent *sender) { Howtousethisprogram1Click(sender); });
  Publish<TNotifyEvent>("TechnicalSupport1Click", [this](TComponent *sender) { TechnicalSupport1Click(sender); });
  Publish<TNotifyEvent>("About1Click", [this](TComponent *sender) { About1Click(sender); });
  Publish<TKeyPressEvent>("BaseEditKeyPress", [this](TComponent *sender, QChar &key) { BaseEditKeyPress(sender, key); });
  Publish<TNotifyEvent>("BaseEditExit", [this](TComponent *sender) { BaseEditExit(sender); });
  Publish<TNotifyEvent>("BaseEditPasteCleaned", [this](TComponent *sender) { BaseEditPasteCleaned(sender); });
  Publish<TNotifyEvent>("IRQPanelEnter", [this](TComponent *sender) { IRQPanelEnter(sender); });
  Publish<TNotifyEvent>("IRQBoxChange", [this](TComponent *sender) { IRQBoxChange(sender); });
  Publish<TNotifyEvent>("FilterCheckClick", [this](TComponent *sender) { FilterCheckClick(sender); });
  Publish<TNotifyEvent>("FilterPanelEnter", [this](TComponent *sender) { FilterPanelEnter(sender); });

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
  bind(SaveSettingsSheet1, "SaveSettingsSheet1");
  bind(Print1, "Print1");
  bind(PrintPreview1, "PrintPreview1");
  bind(Exit2, "Exit2");
  bind(Help1, "Help1");
  bind(Howtousethisprogram1, "Howtousethisprogram1");
  bind(TechnicalSupport1, "TechnicalSupport1");
  bind(About1, "About1");
  bind(SetSup, "SetSup");

  // The switch pictures read clicks on their levers; the form follows them.
  BaseBA->OnClick = [this](TComponent *sender) { BaseBAClick(sender); };
  FilterDips->OnClick = [this](TComponent *sender) { FilterDipsClick(sender); };
  // The boxes count the filters from 1, the card and the switch picture
  // name their levers from F0: wherever the two meet, both are said.
  QStringList filterNames(kFilterCount);
  QStringList filterLines(kFilterCount);
  for (TCheckBox *box : FilterChecks)
    if (box->Tag >= 0 && box->Tag < kFilterCount) {
      filterNames[box->Tag] = WithFilterLever(box->Caption(), box->Tag);
      //: How a reader hears a line of the filter switch; %1 the filter's number, %2 its lever's (F0 to F7)
      filterLines[box->Tag] =
          Translate("TMainForm", "filter %1 (lever F%2)").arg(QString::number(box->Tag + 1), QString::number(box->Tag));
    }
  FilterDips->SwitchNames = filterNames;
  FilterDips->LineNames = filterLines;
}

TMainForm::~TMainForm() = default;

void TMainForm::commitTypedAddress()
{
  // The sheet states what the address box shows: an address typed and not
  // yet entered is entered now, and its correction told, before the sheet
  // is asked for. Going to the menu is no leaving of the box.
  if (BaseEdit->Text() != BaseBA->BaseAddressStr())
    commitBaseAddress();
}

void TMainForm::SaveSettingsSheet1Click(TComponent *)
{
  commitTypedAddress();
  //: The file name the save box proposes; %1 the card's name
  const QString proposed = Translate("TMainForm", "%1 settings.pdf").arg(SetSup->CardName());
  //: The save box's title
  const QString title = Translate("TMainForm", "Save Settings Sheet");
  const std::optional<QString> fileName =
      AskSaveFileName(this, title, proposed,
                      //: The kind of file the save box offers
                      Translate("TMainForm", "PDF documents"), QStringLiteral("pdf"));
  if (fileName)
    WriteSettingsSheet(SystemPath(*fileName));
}

TSettingsSheet TMainForm::SettingsSheet()
{
  // The row is there to be drawn even when its panel was never opened.
  buildIRQJumpers();
  TSettingsSheet sheet;
  sheet.CardName = SetSup->CardName();
  sheet.Date = PrintDate();
  sheet.Address = BaseBA;
  sheet.Filters = FilterDips;
  for (int k = 0; k < kFilterCount; ++k) {
    sheet.FilterLabels << QStringLiteral("F%1").arg(k);
    sheet.FilterNames << WithFilterLever(QString::number(k + 1), k);
  }
  for (int index = 1; index <= 11; ++index)
    sheet.Jumpers << TSettingsSheet::TRowJumper{irqJumpers_[index], QString::number(kIRQLevels[index - 1])};
  sheet.Checked = checkedLine(sheet.Date);
  sheet.Paper = TPaper::OfLocale();
  return sheet;
}

void TMainForm::WriteSettingsSheet(const std::string &path)
{
  try {
    SettingsSheet().Write(path);
  } catch (const std::bad_alloc &) {
    // Memory may run out while the sheet is put together, before any page.
    //: %1 the file's name
    throw Exception(Translate("TMainForm", "Cannot write %1: not enough memory").arg(PrintableBytes(path)));
  }
}

void TMainForm::Print1Click(TComponent *)
{
  commitTypedAddress();
  // The print system is asked first, within seconds: the print dialog
  // itself would wait on a silent one without end, and offers nothing to
  // print on where there is no printer.
  if (const std::optional<QString> trouble = PrintingTrouble()) {
    MessageBox(*trouble, PrintCaption(), MB_OK | MB_ICONWARNING);
    return;
  }
  if (const std::optional<TPrintChoice> choice = AskPrint(this, SettingsSheet().Title()))
    printAsChosen(*choice);
}

void TMainForm::PrintPreview1Click(TComponent *)
{
  commitTypedAddress();
  const TSettingsSheet sheet = SettingsSheet();
  // The preview needs no printer; printing from it does, and is told as
  // File > Print tells it.
  ShowPrintPreview(
      this, sheet.Title(),
      [&sheet](TPage &page) {
        TSettingsSheet onPaper = sheet;
        onPaper.Paper = page.Paper();
        onPaper.Draw(page);
      },
      [this](const TPrintChoice &choice) {
        if (choice.File) {
          printAsChosen(choice);
          return;
        }
        if (const std::optional<QString> trouble = PrintingTrouble()) {
          MessageBox(*trouble, PrintCaption(), MB_OK | MB_ICONWARNING);
          return;
        }
        printAsChosen(choice);
      });
}

void TMainForm::printAsChosen(const TPrintChoice &choice)
{
  TSettingsSheet sheet = SettingsSheet();
  sheet.Paper = choice.Paper;
  if (choice.File) {
    sheet.Write(*choice.File);
    return;
  }
  try {
    PrintDocument(choice.Printer, sheet.Title(), sheet.Document(), choice.Options);
  } catch (const Exception &e) {
    MessageBox(e.Message, PrintCaption(), MB_OK | MB_ICONERROR);
  }
}

void TMainForm::PrintSettingsSheet(const QString &printer)
{
  TPrinterQueue queue;
  try {
    queue = FindPrinter(printer);
  } catch (const Exception &e) {
    if (printer.isEmpty())
      //: %1 why, as the print system tells it
      throw Exception(Translate("TMainForm", "Cannot print: %1").arg(e.Message));
    throw Exception(CannotPrintOn(Printable(printer), e.Message));
  }
  TSettingsSheet sheet = SettingsSheet();
  if (!queue.Paper.Size.isEmpty())
    sheet.Paper = TPaper::OfPrinter(queue.Paper);
  TPrintOptions options;
  if (!queue.Paper.Name.isEmpty())
    options.Set(QStringLiteral("media"), queue.Paper.Name);
  PrintDocument(queue.Name, sheet.Title(), sheet.Document(), options);
}

bool TMainForm::StartWith(const TStartSettings &settings)
{
  ApplyStartSettings(settings);
  if (settings.Address && !addressCorrection_.isEmpty())
    std::fprintf(stderr, "%s: --address %s: %s\n", qPrintable(InvokedName()), qPrintable(Printable(*settings.Address)),
                 qPrintable(addressCorrection_));
  reportClashes(settings);
  if (!settings.Sheet && !settings.Printer)
    return false;
  if (settings.Sheet)
    WriteSettingsSheet(*settings.Sheet);
  if (settings.Printer)
    PrintSettingsSheet(*settings.Printer);
  return true;
}

void TMainForm::Exit2Click(TComponent *)
{
  Close();
}

void TMainForm::FormActivate(TComponent *)
{
  // Later activations run nothing, even when building fails and is reported.
  OnActivate = nullptr;
  SetSup->InitializeSupport();
}

void TMainForm::Howtousethisprogram1Click(TComponent *)
{
  ShowSupportWindow(SetSup->HelpForm);
}

void TMainForm::TechnicalSupport1Click(TComponent *)
{
  ShowSupportWindow(SetSup->TechForm);
}

QString TMainForm::AboutText() const
{
  //: The About box's second line; %1 the version number
  const QString version = Translate("TMainForm", "Version %1").arg(QLatin1String(SETTINGS_VERSION));
  //: %1 the card's name
  const QString purpose = Translate("TMainForm", "Shows how to set the switches and jumpers of the %1 relay and input "
                                                 "card: its base address, its interrupt level and its input filters, "
                                                 "before and after you install it.")
                              .arg(SetSup->CardName());
  const QString licence = Translate("TMainForm", "Free software under the MIT License.");
  return QStringLiteral("%1\n%2\n\n%3\n\n%4").arg(QLatin1String(kAboutName), version, purpose, licence);
}

void TMainForm::About1Click(TComponent *)
{
  //: The About box's title; %1 the program's name
  MessageBox(AboutText(), Translate("TMainForm", "About %1").arg(QLatin1String(kAboutName)), MB_OK | MB_USERICON);
}

void TMainForm::BaseEditKeyPress(TComponent *, QChar &Key)
{
  const char16_t c = Key.unicode();
  if (c == 13) {
    commitBaseAddress();
    Key = QChar(); // Enter commits and never reaches the box
    return;
  }
  // Each character entered, typed or pasted, comes here first: what the box
  // holds last came from a cleaned paste only if the paste says so after.
  pasteCleaned_ = false;
  if (c == 8 || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))
    return;
  if (c >= u'a' && c <= u'f') {
    Key = QChar(char16_t(c - u'a' + u'A'));
    return;
  }
  Key = QChar(); // nothing else reaches the box
}

void TMainForm::BaseEditExit(TComponent *)
{
  commitBaseAddress();
}

void TMainForm::BaseEditPasteCleaned(TComponent *)
{
  pasteCleaned_ = true;
}

void TMainForm::commitBaseAddress()
{
  // Only hexadecimal digits count (pasted text may hold anything); the
  // number they read is clamped, and the picture keeps the bits it decodes.
  const SetupCtrls::TAddressEntry entry = SetupCtrls::ReadAddressEntry(BaseEdit->Text());
  if (entry.HasDigits())
    BaseBA->SetAddressValue(quint32(entry.Clamped));
  // A box without any digit leaves the address as it is; either way the box
  // shows what the switch picture shows, and says why when that is not
  // what was typed.
  BaseEdit->SetText(BaseBA->BaseAddressStr());
  tellCorrection(SetupCtrls::EntryCorrection(entry, BaseBA->BaseAddressStr(), BaseBA->AddressMask(), pasteCleaned_));
  pasteCleaned_ = false;
}

void TMainForm::tellCorrection(const QString &sentence)
{
  addressCorrection_ = sentence;
  tellStatus(BasePanel, addressUse(), sentence);
}

void TMainForm::tellStatus(TRadioPanel *panel, const QString &standing, const QString &note)
{
  // Kept by the panel too, for the window that has not taken it yet: a
  // setting made at start is told when its window first opens.
  panel->Status = standing;
  if (auto *popup = qobject_cast<TPopupForm *>(GetParentForm(panel)); popup && popup->PopupStatus)
    popup->PopupStatus->ShowStatus(standing, note);
}

void TMainForm::BaseBAClick(TComponent *)
{
  BaseEdit->SetText(BaseBA->BaseAddressStr());
  commitBaseAddress();
}

void TMainForm::FilterDipsClick(TComponent *)
{
  const QString levers = FilterDips->BinaryValueStr();
  for (TCheckBox *box : FilterChecks)
    if (box->Tag >= 0 && box->Tag < levers.size())
      box->SetChecked(levers.at(box->Tag) == QLatin1Char('1'));
}

void TMainForm::ApplyStartSettings(const TStartSettings &settings)
{
  if (settings.Address) {
    BaseEdit->SetText(*settings.Address);
    commitBaseAddress();
  }
  if (settings.IRQItem) {
    buildIRQJumpers();
    IRQBox->SetItemIndex(*settings.IRQItem);
    IRQBoxChange(IRQBox);
  }
  if (settings.FilterTags) {
    for (TCheckBox *box : FilterChecks) {
      box->SetChecked(settings.FilterTags->contains(box->Tag));
      FilterCheckClick(box);
    }
  }
}

void TMainForm::IRQPanelEnter(TComponent *)
{
  buildIRQJumpers();
}

void TMainForm::buildIRQJumpers()
{
  // The row starts as on a new card, once; later entries keep the user's
  // choice, which focus moving about the window must not wipe.
  if (!irqJumpers_[1]) {
    for (int index = 1; index <= 11; ++index) {
      auto *jumper = new TTwoJumper(this);
      jumper->Tag = index;
      jumper->LineName = QStringLiteral("IRQ%1").arg(kIRQLevels[index - 1]);
      jumper->SetOrientation(otRight);
      jumper->SetBounds(210 - 17 * index, 48, 18, 34);
      jumper->SetParent(IRQPanel);
      jumper->SetVisible(true);
      jumper->OnClick = [this](TComponent *sender) { IRQJumperClick(sender); };
      irqJumpers_[index] = jumper;
      jumper->SetClosed(false);
    }
    IRQBox->SetItemIndex(0); // set in code: raises no OnChange
  }
}

void TMainForm::IRQJumperClick(TComponent *Sender)
{
  auto *jumper = qobject_cast<TTwoJumper *>(Sender);
  if (!jumper)
    return;
  IRQBox->SetItemIndex(jumper->Closed() ? jumper->Tag : 0);
  IRQBoxChange(Sender);
}

void TMainForm::IRQBoxChange(TComponent *)
{
  const int selected = IRQBox->ItemIndex();
  for (int index = 1; index <= 11; ++index) {
    if (irqJumpers_[index])
      irqJumpers_[index]->SetClosed(index == selected);
  }
  tellIRQUse();
}

void TMainForm::FilterCheckClick(TComponent *Sender)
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

void TMainForm::FilterPanelEnter(TComponent *) {}

// ---- what the settings meet on this computer ------------------------------

void TMainForm::CheckResourcesIn(const std::filesystem::path &kernelTables)
{
  kernelTables_ = kernelTables;
}

int TMainForm::chosenIRQLevel() const
{
  const int item = IRQBox->ItemIndex();
  return item >= 1 && item <= int(kIRQLevels.size()) ? kIRQLevels[item - 1] : 0;
}

QString TMainForm::addressUse()
{
  if (!kernelTables_)
    return {};
  const TComputerResources computer(*kernelTables_);
  const TClashCheck check(computer);
  // Each address says that it was not checked, lest a silent line read as
  // free; why, and what to do about it, once.
  const QString sentence = check.AddressSentence(BaseBA->AddressValue(), rightsTold_);
  rightsTold_ = rightsTold_ || check.AddressNeedsRights();
  return sentence;
}

void TMainForm::tellIRQUse()
{
  if (!kernelTables_)
    return;
  QString sentence; // "None" raises no interrupt: nothing to say
  if (const int level = chosenIRQLevel()) {
    const TComputerResources computer(*kernelTables_);
    sentence = TClashCheck(computer).IRQSentence(level);
  }
  tellStatus(IRQPanel, sentence);
}

void TMainForm::reportClashes(const TStartSettings &settings) const
{
  if (!kernelTables_)
    return;
  const TComputerResources computer(*kernelTables_);
  const TClashCheck check(computer);
  const quint32 base = BaseBA->AddressValue();
  const int level = chosenIRQLevel();
  if (settings.TellUse) {
    // Asked what is free: the answer for the given settings, free or not.
    if (const QString said = settings.Address ? check.AddressSentence(base) : QString(); !said.isEmpty())
      std::printf("--address %s: %s\n", qPrintable(Printable(*settings.Address)), qPrintable(said));
    if (const QString said = settings.IRQItem && level ? check.IRQSentence(level) : QString(); !said.isEmpty())
      std::printf("--irq %d: %s\n", level, qPrintable(said));
    std::fflush(stdout);
    return;
  }
  if (settings.Address && check.AddressClashes(base))
    std::fprintf(stderr, "%s: --address %s: %s\n", qPrintable(InvokedName()), qPrintable(Printable(*settings.Address)),
                 qPrintable(check.AddressSentence(base)));
  if (settings.IRQItem && level && check.IRQClashes(level))
    std::fprintf(stderr, "%s: --irq %d: %s\n", qPrintable(InvokedName()), level, qPrintable(check.IRQSentence(level)));
}

QString TMainForm::checkedLine(const QString &date) const
{
  if (!kernelTables_)
    return {};
  const TComputerResources computer(*kernelTables_);
  const int level = chosenIRQLevel();
  return TClashCheck(computer).SheetLine(BaseBA->AddressValue(), level ? std::optional<int>(level) : std::nullopt,
                                         date);
}

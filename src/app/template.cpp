#include "app/template.h"

#include "SetupCtrls/Registration.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TRadioPanel.h"
#include "toolkit/ClassRegistry.h"
#include "toolkit/Component.h"
#include "toolkit/Exceptions.h"
#include "toolkit/FormReader.h"
#include "toolkit/MainMenu.h"

using namespace toolkit;

void InitSettingsResources()
{
  Q_INIT_RESOURCE(settings);
}

template <typename T> void TMainForm::bind(T *&field, const char *name)
{
  field = qobject_cast<T *>(FindComponent(this, QString::fromLatin1(name)));
  if (!field)
    throw EReadError(QStringLiteral("The main window's description lacks %1").arg(QLatin1String(name)));
}

TMainForm::TMainForm(QWidget *parent) : TForm(parent)
{
  InitSettingsResources();
  SetupCtrls::RegisterClasses();
  Publish<TNotifyEvent>("Exit2Click", [this](QObject *sender) { Exit2Click(sender); });

  FormReader::ReadResource(this, QStringLiteral(":/template.form"));

  bind(BoardImage1, "BoardImage1");
  bind(MainMenu1, "MainMenu1");
  bind(File1, "File1");
  bind(Exit2, "Exit2");
  bind(Help1, "Help1");
  bind(Howtousethisprogram1, "Howtousethisprogram1");
  bind(TechnicalSupport1, "TechnicalSupport1");
}

TMainForm::~TMainForm() = default;

void TMainForm::Exit2Click(QObject *)
{
  Close();
}

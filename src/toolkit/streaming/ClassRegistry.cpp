// Folder streaming: the stored description's parser, reader and builder, and the class registry.

#include "toolkit/streaming/ClassRegistry.h"

#include "toolkit/forms/MainMenu.h"
#include "toolkit/stdctrls/Button.h"
#include "toolkit/stdctrls/CheckBox.h"
#include "toolkit/stdctrls/ComboBox.h"
#include "toolkit/stdctrls/Edit.h"
#include "toolkit/stdctrls/Label.h"
#include "toolkit/stdctrls/Memo.h"
#include "toolkit/stdctrls/RichEdit.h"
#include "toolkit/stdctrls/StatusBar.h"

#include <QHash>

namespace toolkit {

namespace {
QHash<QString, ClassRegistry::Creator> &creators()
{
  static QHash<QString, ClassRegistry::Creator> table;
  return table;
}
} // namespace

void ClassRegistry::Register(const QString &className, Creator creator)
{
  creators().insert(className, std::move(creator));
}

bool ClassRegistry::IsRegistered(const QString &className)
{
  return creators().contains(className);
}

QObject *ClassRegistry::Create(const QString &className, QObject *owner, QWidget *parent)
{
  const auto it = creators().constFind(className);
  return it == creators().constEnd() ? nullptr : (*it)(owner, parent);
}

void RegisterStandardClasses()
{
  ClassRegistry::RegisterWidget<TLabel>("TLabel");
  ClassRegistry::RegisterWidget<TEdit>("TEdit");
  ClassRegistry::RegisterWidget<TCheckBox>("TCheckBox");
  ClassRegistry::RegisterWidget<TComboBox>("TComboBox");
  ClassRegistry::RegisterWidget<TButton>("TButton");
  ClassRegistry::RegisterWidget<TMemo>("TMemo");
  ClassRegistry::RegisterWidget<TRichEdit>("TRichEdit");
  ClassRegistry::RegisterWidget<TStatusBar>("TStatusBar");
  ClassRegistry::RegisterComponent<TMainMenu>("TMainMenu");
  ClassRegistry::RegisterComponent<TMenuItem>("TMenuItem");
}

} // namespace toolkit

/*
 * Maps class names to functions that build the objects, in one table shared by all callers.
 * RegisterStandardClasses fills in the standard names and must run before those are looked up;
 * matching is exact, including case.
 */
#include "toolkit/ClassRegistry.h"

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/MainMenu.h"
#include "toolkit/Memo.h"
#include "toolkit/RichEdit.h"
#include "toolkit/StatusBar.h"

#include <QHash>

namespace toolkit {

namespace {
QHash<QString, ClassRegistry::Creator> &creators()
{
  // Built on first use, so registering works even while other files' static objects are being set
  // up.
  static QHash<QString, ClassRegistry::Creator> table;
  return table;
}
} // namespace

void ClassRegistry::Register(const QString &className, Creator creator)
{
  // A name registered again replaces the earlier creator.
  creators().insert(className, std::move(creator));
}

bool ClassRegistry::IsRegistered(const QString &className)
{
  return creators().contains(className);
}

QObject *ClassRegistry::Create(const QString &className, QObject *owner, QWidget *parent)
{
  // constFind leaves the table unchanged for an unknown name, where operator[] would add an empty
  // creator.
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

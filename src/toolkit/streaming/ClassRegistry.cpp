// Folder streaming: the stored description's parser, reader and builder, and the class registry.

#include "toolkit/streaming/ClassRegistry.h"

#include "toolkit/controls/WinControl.h"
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

QHash<QString, const QMetaObject *> &metaObjects()
{
  static QHash<QString, const QMetaObject *> table;
  return table;
}
} // namespace

void ClassRegistry::Register(const QString &className, Creator creator, const QMetaObject *meta)
{
  creators().insert(className, std::move(creator));
  metaObjects().insert(className, meta);
}

const QMetaObject *ClassRegistry::MetaObjectOf(const QString &className)
{
  return metaObjects().value(className, nullptr);
}

bool ClassRegistry::IsRegistered(const QString &className)
{
  return creators().contains(className);
}

TComponent *ClassRegistry::Create(const QString &className, TComponent *owner, TWinControl *parent)
{
  const auto it = creators().constFind(className);
  // FormBuilder::create asks IsRegistered first, because it uses the result without a null check.
  if (it == creators().constEnd())
    return nullptr;
  TComponent *created = nullptr;
  {
    // The inner block ends madeOn's life once the constructor has returned, before SetParent runs.
    const TMadeOn madeOn(parent);
    created = (*it)(owner);
  }
  // The cast gives null for a component that is no control, such as a TMenuItem, which
  // FormBuilder::attach places instead.
  if (auto *control = qobject_cast<TControl *>(created); control && parent)
    control->SetParent(parent);
  return created;
}

// Must run before a description naming these classes is built, or FormBuilder fails with "class
// TLabel not found".
void RegisterStandardClasses()
{
  ClassRegistry::RegisterClass<TLabel>("TLabel");
  ClassRegistry::RegisterClass<TEdit>("TEdit");
  ClassRegistry::RegisterClass<TCheckBox>("TCheckBox");
  ClassRegistry::RegisterClass<TComboBox>("TComboBox");
  ClassRegistry::RegisterClass<TButton>("TButton");
  ClassRegistry::RegisterClass<TMemo>("TMemo");
  ClassRegistry::RegisterClass<TRichEdit>("TRichEdit");
  ClassRegistry::RegisterClass<TStatusBar>("TStatusBar");
  ClassRegistry::RegisterClass<TMainMenu>("TMainMenu");
  ClassRegistry::RegisterClass<TMenuItem>("TMenuItem");
}

} // namespace toolkit

#pragma once
// The root of every component: a name, a tag, an owner, and the components
// it owns, which go with it. A component is a QObject for one reason: a
// stored description sets its properties by name, which Qt's property system
// does for us. Its owner is its parent object, and that is all the object
// tree is used for.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace toolkit {

class TComponent : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Tag MEMBER Tag)

public:
  explicit TComponent(TComponent *owner = nullptr);
  ~TComponent() override;

  QString Name() const { return objectName(); }
  void SetName(const QString &value) { setObjectName(value); }
  TComponent *Owner() const;

  // The components this one owns, in the order they came to it.
  int ComponentCount() const;
  TComponent *Components(int index) const;
  QList<TComponent *> ComponentList() const;
  // Frees every component this one owns, the newest first.
  void DestroyComponents();

  int Tag = 0;
};

// A reference to a component that turns to none when the component is
// freed, whoever frees it.
template <typename T> using TComponentRef = QPointer<T>;

// The exact class name; a derived class does not answer with its base's name.
QString ClassName(const QObject *object);
bool IsClass(const QObject *object, const char *className);

// The first component owned by owner, or by what it owns, whose name
// matches, without regard to case.
TComponent *FindComponent(const TComponent *owner, const QString &name);

// base + the smallest number from 1 that no component of owner is named yet.
QString UniqueComponentName(const TComponent *owner, const QString &base);

} // namespace toolkit

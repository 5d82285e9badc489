#pragma once
// Builds a component tree from a parsed window description.
//
// Components are created by class name in the order stored and placed on the
// component they are nested in; properties are written in the order stored,
// through the class's own setters, so every setter's rule applies. References
// to components and handler names can name components stored later: they are
// bound once the whole tree exists. Any fault raises EReadError naming the
// line of the object or property at fault.

#include "toolkit/streaming/FormParser.h"

#include <QHash>
#include "toolkit/core/Component.h"

#include <QString>
#include <vector>

namespace toolkit {

class FormBuilder {
public:
  // root must be of the class the description's outermost object names.
  explicit FormBuilder(TComponent *root);
  void Build(const FormNode &node);

private:
  // A reference or handler name, written once every component exists.
  struct Deferred {
    TComponent *target;
    FormProperty property;
  };

  void buildInto(TComponent *object, const FormNode &node);
  TComponent *create(const FormNode &node, TComponent *parent);
  void indexComponents(TComponent *object);
  TComponent *component(const QString &name) const;
  void attach(TComponent *parent, TComponent *child, int line);
  using Properties = std::vector<FormProperty>;
  void writeProperties(TComponent *object, const Properties &properties);
  void write(TComponent *object, const FormProperty &p);
  void writeFont(TComponent *object, Properties::const_iterator first, Properties::const_iterator last);
  void writeChecked(TComponent *object, const FormProperty &p);
  void bind(const Deferred &item);

  TComponent *root_;
  std::vector<Deferred> deferred_;
  // The root's components by case-folded name, kept as they are created, so
  // that naming a component costs no search of the whole tree.
  QHash<QString, TComponent *> components_;
};

} // namespace toolkit

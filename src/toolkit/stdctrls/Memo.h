#pragma once

#include "toolkit/controls/WinControl.h"

namespace toolkit {

// A multi-line text box with a vertical scroll bar.
class TMemo : public TWinControl {
  Q_OBJECT
  Q_CLASSINFO("Translated", "Lines")
  Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
public:
  explicit TMemo(TComponent *owner = nullptr);
  QStringList Lines() const;
  void SetLines(const QStringList &lines);
  bool ReadOnly() const;
  void SetReadOnly(bool value);
};

} // namespace toolkit

#pragma once

#include "toolkit/Types.h"

#include <QComboBox>

namespace toolkit {

// A drop-down list with an edit field. OnChange follows the user's choices
// only; setting ItemIndex in code raises nothing.
class TComboBox : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
  Q_PROPERTY(QString Text READ currentText WRITE setEditText)
  Q_PROPERTY(int ItemHeight MEMBER ItemHeight)
  Q_PROPERTY(toolkit::TNotifyEvent OnChange MEMBER OnChange)
public:
  explicit TComboBox(QWidget *parent = nullptr);
  QStringList Items() const;
  void SetItems(const QStringList &items); // leaves no item selected
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index);
  int ItemHeight = 16;
  TNotifyEvent OnChange;
};

} // namespace toolkit

/*
 * Adds a view of Qt's plain text editor as a list of lines, also reachable as a Qt property.
 */
#pragma once

#include <QPlainTextEdit>

namespace toolkit {

// A multi-line text box.
class TMemo : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
  Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
public:
  explicit TMemo(QWidget *parent = nullptr);
  QStringList Lines() const;
  void SetLines(const QStringList &lines);
};

} // namespace toolkit

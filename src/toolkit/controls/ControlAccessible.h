#pragma once
// How a control that names its own role reaches screen readers: a push
// button with a press action and perhaps a checked state, or an image whose
// description says what it shows. Role, name, description and state come
// from the control's Accessible* functions at every query. A control with
// the default role is left to Qt's own interfaces.

#include <QAccessibleWidget>

#include <optional>

namespace toolkit {

class TControl;

class TControlAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
  explicit TControlAccessible(TControl *control);
  ~TControlAccessible() override;

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void *interface_cast(QAccessible::InterfaceType t) override;

  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;

  QString imageDescription() const override;
  QSize imageSize() const override;
  QPoint imagePosition() const override;

  // Makes every control answer through this class where its role asks for
  // it; only the first call counts.
  static void Install();
  // Sends a reader that has met control an event for each of its name,
  // description and checked state that changed since the reader last heard.
  // A control no reader has asked about has nobody to tell: this then does
  // nothing, and in particular never wakes the accessibility bridge.
  static void Announce(const TControl *control);
  // Where announcements go: to Qt, which passes them to the platform's
  // bridge. A platform without one (the offscreen one of the tests) never
  // counts as read, so a test sets its own; returns the one it replaces.
  using TAnnouncer = void (*)(QAccessibleEvent *event);
  static TAnnouncer SetAnnouncer(TAnnouncer announcer);
  // A reader keeps an element's parent once it has asked for it, and Qt's
  // bridge tells it nothing of a move (an option panel moves from the main
  // window into its set-up window): the reader would go on placing the
  // panel's controls in the old window and ignore their focus there. So a
  // surface that moves leaves under its old identity, before the move, and
  // arrives, with everything on it, under new ones after it, and the reader
  // asks afresh where they are. Nothing happens while no reader listens.
  static void Leave(QWidget *surface);
  static void Arrive(QWidget *surface);

private:
  TControl *control() const;
  void announceChanges();

  // The control as the list of live interfaces knows it, also while it is
  // being destroyed.
  const TControl *const key_;
  QString announcedName_;
  QString announcedDescription_;
  std::optional<bool> announcedChecked_;
};

} // namespace toolkit

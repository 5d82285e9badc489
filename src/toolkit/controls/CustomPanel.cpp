/*
 * Paints a panel as a filled rectangle with two nested bevels and a centred caption, and raises
 * its enter and exit events. One FocusTracker, made with the first panel and owned by the
 * application, serves all panels. It compares the newly focused widget with the one last focused
 * in the same window, then calls DoExit and DoEnter on the panels whose boundary was crossed.
 */
#include "toolkit/controls/CustomPanel.h"

#include "toolkit/controls/ControlSurface.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace toolkit {

// Focus entering and leaving a panel, as a window-bound toolkit sees it: the
// focus moves between controls of one window. Switching to another window and
// back is no entry, so each window's last focused control is remembered.
class FocusTracker : public QObject {
public:
  static void Ensure()
  {
    static FocusTracker *tracker = nullptr;
    // The QApplication must exist by now: qApp is both the tracker's parent and its signal source.
    if (!tracker)
      tracker = new FocusTracker(qApp);
  }

private:
  explicit FocusTracker(QObject *parent) : QObject(parent)
  {
    connect(qApp, &QApplication::focusChanged, this, &FocusTracker::changed);
  }

  void changed(QWidget *, QWidget *now)
  {
    if (!now)
      return;
    QWidget *window = now->window();
    QPointer<QWidget> &last = lastFocus_[window];
    // Copied before the assignment below, because last refers to the hash entry itself.
    QPointer<QWidget> previous = last;
    last = now;
    if (previous == now)
      return;
    QList<QPointer<TCustomPanel>> exits, enters;
    // With panel B inside panel A, moving from B to a control directly on A exits B only, since A
    // still encloses now.
    for (QWidget *w = previous; w && w != window; w = w->parentWidget()) {
      if (auto *panel = qobject_cast<TCustomPanel *>(ControlOfSurface(w)); panel && !encloses(w, now))
        exits.append(panel);
    }
    for (QWidget *w = now; w && w != window; w = w->parentWidget()) {
      auto *panel = qobject_cast<TCustomPanel *>(ControlOfSurface(w));
      if (panel && !(previous && encloses(w, previous)))
        enters.prepend(panel); // outermost first
    }
    // A handler may delete a panel still waiting in a list, so each QPointer is checked just
    // before its call.
    for (const auto &panel : exits)
      if (panel)
        panel->DoExit();
    for (const auto &panel : enters)
      if (panel)
        panel->DoEnter();
  }

  static bool encloses(const QWidget *surface, const QWidget *widget)
  {
    return surface == widget || surface->isAncestorOf(widget);
  }

  QHash<QWidget *, QPointer<QWidget>> lastFocus_;
};

TCustomPanel::TCustomPanel(TComponent *owner) : TWinControl(owner)
{
  FocusTracker::Ensure();
  Surface()->setFocusPolicy(Qt::NoFocus);
}

void TCustomPanel::SetColor(TColor value)
{
  if (color_ == value)
    return;
  color_ = value;
  // Otherwise ShownColor would go on returning the parent's colour.
  ParentColor = false;
  Invalidate();
}

TColor TCustomPanel::ShownColor() const
{
  if (ParentColor && Parent())
    return Parent()->BackgroundColor();
  return color_;
}

void TCustomPanel::SetBevelOuter(TBevelCut value)
{
  AssignAndRepaint(bevelOuter_, value);
}

void TCustomPanel::SetBevelInner(TBevelCut value)
{
  AssignAndRepaint(bevelInner_, value);
}

void TCustomPanel::SetBevelWidth(int value)
{
  AssignAndRepaint(bevelWidth_, value);
}

void TCustomPanel::SetBorderWidth(int value)
{
  AssignAndRepaint(borderWidth_, value);
}

void TCustomPanel::SetCaption(const QString &value)
{
  AssignAndRepaint(caption_, value);
}

// Shrinks r by one pixel a side per round, so the caller goes on inside the bevel: width 2 turns
// 0..9 into 2..7. bvSpace shrinks without drawing.
static void drawBevel(TCanvas &canvas, QRect &r, TBevelCut cut, int width)
{
  if (cut == bvNone)
    return;
  const TColor light = cut == bvRaised ? clWhite : clGray;
  const TColor dark = cut == bvRaised ? clGray : clWhite;
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    if (cut != bvSpace) {
      canvas.Brush.Color = light;
      canvas.FillRect(r.left(), r.top(), r.right() + 1, r.top() + 1);
      canvas.FillRect(r.left(), r.top(), r.left() + 1, r.bottom() + 1);
      canvas.Brush.Color = dark;
      canvas.FillRect(r.left(), r.bottom(), r.right() + 1, r.bottom() + 1);
      canvas.FillRect(r.right(), r.top(), r.right() + 1, r.bottom() + 1);
    }
    r.adjust(1, 1, -1, -1);
  }
}

void TCustomPanel::Paint(TCanvas &canvas)
{
  canvas.Brush.Color = ShownColor();
  canvas.FillRect(0, 0, ClientWidth(), ClientHeight());
  QRect r = ClientRect();
  drawBevel(canvas, r, bevelOuter_, bevelWidth_);
  // In a panel 100 wide with bevel 1 and border 3, the inner bevel spans 4 to 95.
  r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  drawBevel(canvas, r, bevelInner_, bevelWidth_);
  if (!caption_.isEmpty()) {
    canvas.Painter().save();
    canvas.Painter().setPen(Qt::black);
    canvas.Painter().drawText(r, Qt::AlignCenter, caption_);
    canvas.Painter().restore();
  }
}

void TCustomPanel::resizeEvent(QResizeEvent *event)
{
  TWinControl::resizeEvent(event);
  Raise(OnResize, this);
}

} // namespace toolkit

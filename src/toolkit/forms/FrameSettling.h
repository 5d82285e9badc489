#pragma once
// The outer bounds of a top-level window while the window manager frames it.
// The program speaks of a window's outer frame (Left, Top, Width, Height);
// Qt places the frame but sizes the area inside it, and the frame's size is
// known only once the window manager has drawn it, and again each time it
// draws it anew (after a restore from maximized). Until then sizes are
// worked out with the frame last seen on a window of the same border style,
// and corrected when the real one arrives. A window the program placed is
// held there while it settles, against configurations that crossed ours.

#include "toolkit/core/Types.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QTimer;
class QWidget;

namespace toolkit {

class TFrameSettling : public QObject {
public:
  // Who places the window when it is shown.
  enum class TPlacement { Program, WindowManager, Centred };

  struct THooks {
    // The height the window's menu bar takes from its client area.
    std::function<int()> MenuHeight;
    // The frame is known, before the outer bounds are applied with it.
    std::function<void(QSize frame)> FrameKnown;
    // Where a centred window is centred.
    std::function<QRect()> CentringArea;
  };

  // How long a window manager may take to frame a window that was shown or
  // restored; frames that arrive later are not waited for.
  static constexpr int FrameSettleMs = 1500;
  // How often a settling window is put back where the program placed it: a
  // window manager that insists (keeping a window on the screen) wins.
  static constexpr int MaxSettleMoves = 3;
  static constexpr int FrameWatchMs = 20;

  TFrameSettling(QWidget *window, THooks hooks);

  // The frame last seen around a window of this border style; none until
  // one such window has been framed.
  static QSize FrameGuess(TBorderStyle style);
  void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
  void SetPlacement(TPlacement placement) { placement_ = placement; }

  // The outer frame as it is on the screen, or as it will be when shown.
  QRect OuterBounds() const;
  // The outer bounds in the normal state, also while maximized.
  QRect Restored() const { return restored_; }
  void SetOuterBounds(int left, int top, int width, int height);
  void SetRestoredSize(QSize outer) { restored_.setSize(outer); }
  // A client size written before the window is first framed is the client
  // size it gets once framed, whatever frame the window manager draws.
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  // The least outer size the user can give the window.
  void SetMinimumOuterSize(int width, int height);
  // The least client size the window's controls need. However thick the
  // frame turns out (a compositor may count its shadow in), the client area
  // never gets less: the outer size gives way instead.
  void SetMinimumClientSize(QSize value);

  // Maximized, minimized or normal; a hidden window takes the state when
  // shown.
  TWindowState WindowState() const;
  void SetWindowState(TWindowState value);

  // Before the window is shown: where it goes.
  void PlaceForShow();
  // The window was just shown: its frame is waited for, and a window the
  // program placed is held there while it settles.
  void Shown();
  // The window came back from maximized: the new frame is looked for.
  void RestoredFromMaximized();
  // The window was exposed or repainted, moved or resized: the frame may
  // have arrived or changed.
  void FrameMayHaveChanged();
  void MovedOrResized();

private:
  QSize frameExtra() const;
  QSize clientFor(QSize outer, QSize frame) const;
  void applyMinimumSize(QSize frame);
  void applyOuterSize();
  void applyAskedClientSize(QSize frame);
  void rememberRestored();
  bool keepAskedPlace();
  bool notNormal() const;

  QWidget *window_;
  THooks hooks_;
  TBorderStyle borderStyle_ = bsSizeable;
  TPlacement placement_ = TPlacement::Program;
  QRect restored_;            // outer bounds in the normal state
  bool outerPending_ = true;  // frame size not known yet: correct the client size once it is
  bool framed_ = false;       // the window manager has framed the window once
  bool restoring_ = false;    // just restored from maximized: the frame may still change
  bool settling_ = false;     // just shown where the program put it: hold it there
  int settleMoves_ = 0;       // moves back to the asked place while settling
  QSize appliedFrame_;        // the frame the client size was last worked out with
  QSize askedClient_{-1, -1}; // client size written before the first framing; -1: none
  QSize minOuter_;
  QSize minClient_{0, 0};
  QTimer *frameWatch_;
};

} // namespace toolkit

#pragma once
// The small vocabulary every control speaks: colours, anchors, alignment,
// and the event signatures handlers are bound with.

#include <QColor>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace toolkit {
Q_NAMESPACE

class TComponent;

// A colour reference $00BBGGRR, or a system colour when the high bit is set.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clNone = 0x1FFFFFFF;

// System colours resolve to fixed values so that every picture is the same on
// every desktop theme: the pictures are what the user copies onto the card.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
// Looks up "clWhite", "clBtnFace", ... ; false when the name is no colour.
bool IdentToColor(const QString &ident, TColor &color);

enum TAnchorKind : unsigned {
  akLeft = 1,
  akTop = 2,
  akRight = 4,
  akBottom = 8,
};
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TBorderStyle)

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)

enum TFormStyle { fsNormal, fsStayOnTop };
Q_ENUM_NS(TFormStyle)

enum TCloseAction { caNone, caHide, caFree, caMinimize };
Q_ENUM_NS(TCloseAction)

enum TMouseButton { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

// Events are plain callables; an empty one is skipped where it would be raised.
template <typename Signature> class TEvent : public std::function<Signature> {
public:
  using std::function<Signature>::function;
  TEvent() = default;
  // Handlers have no identity to compare by, so every assignment of an event
  // property counts as a change.
  friend bool operator==(const TEvent &, const TEvent &) { return false; }
};

using TNotifyEvent = TEvent<void(TComponent *Sender)>;
// Key is a character the handler may change, or set to QChar() to swallow it.
using TKeyPressEvent = TEvent<void(TComponent *Sender, QChar &Key)>;
using TCloseEvent = TEvent<void(TComponent *Sender, TCloseAction &Action)>;
using TMouseEvent = TEvent<void(TComponent *Sender, TMouseButton Button, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TComponent *Sender, int X, int Y)>;

// Hands the exception being handled to the application's standard error
// handler; without an application it goes on to the caller.
void ReportHandlerException();

// Raises an event if it is assigned. The handler runs from a copy, so that it
// may reassign or clear the very event that called it. An error escaping the
// handler is reported here: it never unwinds through the platform's event
// delivery, which is not written for exceptions and would leak what it holds.
template <typename Event, typename... Args> void Raise(const Event &event, Args &&...args)
{
  if (event) {
    const Event handler = event;
    try {
      handler(std::forward<Args>(args)...);
    } catch (...) {
      ReportHandlerException();
    }
  }
}

} // namespace toolkit

Q_DECLARE_OPERATORS_FOR_FLAGS(toolkit::TAnchors)
Q_DECLARE_METATYPE(toolkit::TNotifyEvent)
Q_DECLARE_METATYPE(toolkit::TKeyPressEvent)
Q_DECLARE_METATYPE(toolkit::TCloseEvent)
Q_DECLARE_METATYPE(toolkit::TMouseEvent)
Q_DECLARE_METATYPE(toolkit::TMouseMoveEvent)

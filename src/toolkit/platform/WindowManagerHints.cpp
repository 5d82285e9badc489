/*
 * Steers how the window manager treats tool windows and owned windows, partly through Qt's window
 * flags and partly through X11 properties written over Qt's own xcb connection. Where there is no
 * such connection, the property writers do nothing. StayWithOwnerWindow records the owner with Qt
 * first and then has KeepWithOwner write it to the X server.
 */
#include "toolkit/platform/WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <string>

#include <xcb/xcb.h>

namespace toolkit {

namespace {

// Waits for a round trip to the server. The 0 has an unknown name created, so XCB_ATOM_NONE means
// that the request failed.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
  xcb_intern_atom_reply_t *reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  // The caller owns an xcb reply; a failed request gives null, which free accepts.
  std::free(reply);
  return value;
}

// The first 32-bit value of a window's property, or 0.
uint32_t firstValue(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
  xcb_get_property_reply_t *reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr);
  uint32_t value = 0;
  // A property that is missing or of another type comes with no value bytes, so the length check
  // leaves 0.
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
  std::free(reply);
  return value;
}

// The name the running window manager announces on the screen's root.
std::string windowManagerName(xcb_connection_t *connection)
{
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // The root names a window that the manager keeps, and that window carries the manager's name.
  const xcb_window_t check =
      firstValue(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  if (check == XCB_WINDOW_NONE)
    return {};
  // The 64 counts 32-bit units, so at most 256 bytes of the name are read.
  xcb_get_property_reply_t *reply = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, check, atom(connection, "_NET_WM_NAME"), atom(connection, "UTF8_STRING"), 0, 64),
      nullptr);
  std::string name;
  // The bytes have no terminating zero, so the length must come from the reply.
  if (reply && reply->format == 8)
    name.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                std::size_t(xcb_get_property_value_length(reply)));
  std::free(reply);
  return name;
}

} // namespace

void KeepToolWindowToCloseBox(QWidget *window)
{
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection())
    return; // not on X11: the platform's own tool window has no such buttons
  xcb_connection_t *connection = x11->connection();
  if (windowManagerName(connection) != "Openbox")
    return;
  // winId creates the native window if there is none yet, so the property has a window to go on.
  const xcb_window_t id = xcb_window_t(window->winId());
  // Toolbar first for openbox; utility after it for anything that reads on.
  const xcb_atom_t types[] = {atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
  // Replaces the whole list of types; the 2 is the number of atoms in types.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                      2, types);
  // xcb buffers requests, so without this the change could wait until something else is sent.
  xcb_flush(connection);
}

void KeepWithOwner(QWidget *window, QWidget *owner)
{
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // Both windows must exist already, since winId would otherwise create them here as a side
  // effect.
  if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created) ||
      !owner->testAttribute(Qt::WA_WState_Created))
    return;
  const xcb_window_t ownerId = xcb_window_t(owner->winId());
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                      XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
  xcb_flush(x11->connection());
}

void StayWithOwnerWindow(QWidget *window)
{
  // The parent may be a control deep inside a form; the owner is the top-level window around it.
  QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (!owner || !window->isVisible())
    return;
  // A QWindow exists only once its widget has been made native, so both are checked.
  if (QWindow *handle = window->windowHandle(); handle && owner->windowHandle())
    handle->setTransientParent(owner->windowHandle());
  KeepWithOwner(window, owner);
}

Qt::WindowFlags WindowFlagsFor(bool toolWindow, bool frameless, bool stayOnTop)
{
  Qt::WindowFlags flags = Qt::Window;
  // A tool window outranks frameless: with both asked for, it keeps its title and close button.
  // CustomizeWindowHint drops the default buttons, leaving those named here.
  if (toolWindow)
    flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  else if (frameless)
    flags |= Qt::FramelessWindowHint;
  if (stayOnTop)
    flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

} // namespace toolkit

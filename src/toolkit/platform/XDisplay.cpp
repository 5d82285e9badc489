#include "toolkit/platform/XDisplay.h"

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>
#include <xcb/xcb.h>

namespace toolkit {

namespace {

// A display answers its connection set-up and two requests within
// milliseconds, over a slow remote link within a second. The X library
// waits on a silent one for ever, and the program ends when it has no
// window, so the limit leaves a busy machine plenty of room.
constexpr auto kAnswerLimit = std::chrono::seconds(3);
constexpr uint32_t kLongestAddress = 1024;

// The property's text, or empty; every call here waits for the display
// without a bound of its own.
std::string AccessibilityBusOn(xcb_connection_t *connection)
{
  static const char name[] = "AT_SPI_BUS";
  xcb_intern_atom_reply_t *atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
  const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  std::string address;
  if (atom && atom->atom != XCB_ATOM_NONE && screen) {
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, kLongestAddress),
        nullptr);
    if (property && property->format == 8)
      address.assign(static_cast<const char *>(xcb_get_property_value(property)),
                     std::size_t(xcb_get_property_value_length(property)));
    std::free(property);
  }
  std::free(atom);
  return address;
}

struct TAsked {
  xcb_connection_t *Connection;
  std::string AccessibilityBus;
};

// Held until the X11 platform has a connection of its own: an X server
// resets when its last client leaves, and a platform that connected just
// then would wait a tenth of a second for the reset.
xcb_connection_t *heldConnection = nullptr;

// The whole exchange, as the X11 platform will have it: the X library
// resolves the display's name (local, abstract or network socket) and
// authenticates as the platform does.
TAsked AskDisplay(const std::string &display)
{
  xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(connection))
    return {connection, {}};
  return {connection, AccessibilityBusOn(connection)};
}

// The X library's waits take no deadline, so the exchange runs on a thread
// of its own and is given up on at the limit. A thread given up on stays
// blocked on the silent display; the program then ends without a window.
TDisplayAnswer AskWithinTheLimit(const std::string &display)
{
  std::promise<TAsked> answer;
  std::future<TAsked> answered = answer.get_future();
  std::thread([display, answer = std::move(answer)]() mutable { answer.set_value(AskDisplay(display)); }).detach();
  if (answered.wait_for(kAnswerLimit) != std::future_status::ready)
    return {false, {}};
  TAsked asked = answered.get();
  heldConnection = asked.Connection;
  return {true, std::move(asked.AccessibilityBus)};
}

} // namespace

bool X11PlatformChosen()
{
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  return chosen.isEmpty() || chosen.split(';').constFirst().split(':').constFirst() == "xcb";
}

const TDisplayAnswer &AskTheDisplay()
{
  static const TDisplayAnswer answer = [] {
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty() || !X11PlatformChosen() ? TDisplayAnswer{} : AskWithinTheLimit(display.toStdString());
  }();
  return answer;
}

void LetGoOfTheDisplay()
{
  if (heldConnection)
    xcb_disconnect(heldConnection);
  heldConnection = nullptr;
}

} // namespace toolkit

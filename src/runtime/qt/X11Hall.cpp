/*
 * Finds windows by title over an xcb connection of its own and sends them numbered client
 * messages, and takes in messages of the same type through Qt's native event filter. adopt() must
 * first set the connection, the root window and the atoms that the rest relies on; without a
 * connection, searching and sending do nothing. Window ids may go stale at any time, so the
 * sending methods ask the server about the window first.
 */
#include "runtime/qt/X11Hall.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace rtqt {

namespace {
constexpr int kMaxDepth = 8;  // reparenting window managers nest clients a few levels deep
constexpr std::uint32_t kIconicState = 3;

// A connection to the display of $DISPLAY, or null.
xcb_connection_t* connectToDisplay(int& screen) {
  if (!std::getenv("DISPLAY")) return nullptr;
  xcb_connection_t* c = xcb_connect(nullptr, &screen);
  // A failed xcb_connect still returns an object, which has to be disconnected to free it.
  if (c && xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    c = nullptr;
  }
  return c;
}

}  // namespace

// A connection passed in is taken over: the destructor disconnects it just like one opened here.
X11Hall::X11Hall(QtLoop& loop, xcb_connection_t* connection, int screen) : loop_(loop) {
  if (!connection) connection = connectToDisplay(screen);
  if (connection) adopt(connection, screen);
}

void X11Hall::adopt(xcb_connection_t* c, int screenNo) {
  conn_ = c;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
  for (int i = 0; i < screenNo && it.rem; ++i) xcb_screen_next(&it);
  root_ = it.data ? it.data->root : 0;
  // All asked at once: one round trip to the server, not one each.
  std::uint32_t* atoms[] = {&messageType_, &netWmName_, &utf8_, &netActive_, &changeState_};
  const char* names[] = {kMessageType, "_NET_WM_NAME", "UTF8_STRING", "_NET_ACTIVE_WINDOW", "WM_CHANGE_STATE"};
  xcb_intern_atom_cookie_t cookies[std::size(names)];
  for (std::size_t i = 0; i < std::size(names); ++i)
    cookies[i] = xcb_intern_atom(conn_, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(conn_, cookies[i], nullptr);
    *atoms[i] = r ? r->atom : 0;
    std::free(r);
  }
  // Without an application object nothing is received, though sending still works.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Hall::~X11Hall() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  if (conn_) xcb_disconnect(conn_);
}

// The names of these windows (_NET_WM_NAME, else WM_NAME), each property asked of all of them
// at once: two round trips to the server for the lot, where a desktop has hundreds of windows.
std::vector<std::string> X11Hall::windowNames(const std::uint32_t* windows, int n) {
  std::vector<std::string> names(static_cast<std::size_t>(n));
  std::vector<xcb_get_property_cookie_t> cookies(names.size());
  // The first pass asks every window for _NET_WM_NAME, the second asks for WM_NAME only where the
  // name is still empty: with three windows, one of them lacking the first property, that is three
  // requests and then one. Names do not change between sending and collecting, so each request has
  // its reply fetched. The length counts 4-byte units, so a name is cut at 4096 bytes.
  for (auto [property, type] : {std::pair{netWmName_, utf8_}, std::pair<std::uint32_t, std::uint32_t>{XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY}}) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i].empty()) cookies[i] = xcb_get_property(conn_, 0, windows[i], property, type, 0, 1024);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!names[i].empty()) continue;
      xcb_get_property_reply_t* r = xcb_get_property_reply(conn_, cookies[i], nullptr);
      // A window destroyed meanwhile gives no reply and keeps an empty name.
      if (!r) continue;
      int len = xcb_get_property_value_length(r);
      names[i].assign(static_cast<const char*>(xcb_get_property_value(r)), static_cast<std::size_t>(len > 0 ? len : 0));
      std::free(r);
    }
  }
  return names;
}

// Compares all children of a window before descending into any of them, so a match at this level
// wins over a deeper one. The depth starts at 0 under the root and recursion stops at kMaxDepth,
// so names are compared down to nine levels below the root. The reply owns the kids array and is
// freed after the recursion.
rt::WindowHandle X11Hall::search(std::uint32_t window, const std::string& title, int depth) {
  xcb_query_tree_reply_t* r = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, window), nullptr);
  if (!r) return 0;
  xcb_window_t* kids = xcb_query_tree_children(r);
  int n = xcb_query_tree_children_length(r);
  QString wanted = QString::fromStdString(title);
  std::vector<std::string> names = windowNames(kids, n);
  rt::WindowHandle found = 0;
  // Front to back: the last child is the topmost.
  for (int i = n - 1; i >= 0 && !found; --i)
    if (QString::fromStdString(names[static_cast<std::size_t>(i)]).compare(wanted, Qt::CaseInsensitive) == 0) found = kids[i];
  for (int i = n - 1; i >= 0 && !found && depth < kMaxDepth; --i) found = search(kids[i], title, depth + 1);
  std::free(r);
  return found;
}

rt::WindowHandle X11Hall::findWindow(const std::string& title) {
  // An empty title would match any window without a name.
  if (!conn_ || title.empty()) return 0;
  return search(root_, title, 0);
}

bool X11Hall::exists(std::uint32_t window) {
  xcb_get_window_attributes_reply_t* r =
      xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, window), nullptr);
  std::free(r);
  return r != nullptr;
}

namespace {

// A 32-bit client message about `window` of this type, with its first two longs.
xcb_client_message_event_t clientMessage(std::uint32_t window, std::uint32_t type, std::uint32_t l0, std::uint32_t l1) {
  xcb_client_message_event_t ev;
  // Zeroes the remaining data words too, since the whole event goes over the wire.
  std::memset(&ev, 0, sizeof ev);
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = window;
  ev.type = type;
  ev.data.data32[0] = l0;
  ev.data.data32[1] = l1;
  return ev;
}

}  // namespace

void X11Hall::sendMessage(std::uint32_t window, std::uint32_t type, std::uint32_t l0, std::uint32_t l1) {
  xcb_client_message_event_t ev = clientMessage(window, type, l0, l1);
  // No event mask: the event goes to the client that created the window.
  xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
}

// Window managers listen on the root with the substructure masks, so a request goes there while
// the event's window field names the window it concerns.
void X11Hall::sendToRoot(std::uint32_t window, std::uint32_t type, std::uint32_t l0, std::uint32_t l1) {
  xcb_client_message_event_t ev = clientMessage(window, type, l0, l1);
  xcb_send_event(conn_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ev));
}

void X11Hall::post(rt::WindowHandle window, int message) {
  if (!conn_ || !window || !exists(static_cast<std::uint32_t>(window))) return;
  sendMessage(static_cast<std::uint32_t>(window), messageType_, static_cast<std::uint32_t>(message), 0);
  // xcb buffers requests, so without the flush the message could stay unsent.
  xcb_flush(conn_);
}

void X11Hall::restore(rt::WindowHandle window) {
  if (!conn_ || !window || !exists(static_cast<std::uint32_t>(window))) return;
  auto w = static_cast<std::uint32_t>(window);
  // Two messages go out: this one asks the window manager to activate the window, the next tells
  // the program itself.
  sendToRoot(w, netActive_, 1, XCB_CURRENT_TIME);
  sendMessage(w, messageType_, kSysCommand, kScRestore);
  xcb_flush(conn_);
}

void X11Hall::minimise(rt::WindowHandle window) {
  if (!conn_ || !window || !exists(static_cast<std::uint32_t>(window))) return;
  auto w = static_cast<std::uint32_t>(window);
  sendToRoot(w, changeState_, kIconicState, 0);
  sendMessage(w, messageType_, kSysCommand, kScMinimize);
  xcb_flush(conn_);
}

bool X11Hall::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !conn_) return false;
  auto* ev = static_cast<xcb_generic_event_t*>(message);
  // The top bit marks events made by xcb_send_event, as these are: 161 masked with 0x7f gives 33,
  // the client message type.
  if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
  // Atoms are the same for all clients of a server, so the one interned on this connection matches
  // events that arrive on Qt's.
  if (cm->type != messageType_ || cm->format != 32) return false;
  if (isMainWindow && !isMainWindow(cm->window)) return false;
  // Copied out of the event, so the lambda does not depend on Qt's buffer.
  int number = static_cast<int>(cm->data.data32[0]);
  loop_.guarded([this, number] {
    if (windowProcedure) windowProcedure(number);
  });
  return true;
}

}  // namespace rtqt

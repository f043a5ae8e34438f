/*
 * Acts as a second X client over its own xcb connection: it creates titled windows, exchanges
 * ClientMessages and looks up windows of other clients. window(), destroy() and send() end with
 * sync(), so the server has handled their requests before they return. The lookups wait for a
 * reply, and events that arrive meanwhile stay in xcb's queue until next() drains it, dropping
 * whatever is not a ClientMessage. An id of 0 stands for no atom or no window, and as a parent or
 * start for the root.
 */
#include "support/XPeer.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace qttest {

XPeer::XPeer() {
  conn_ = xcb_connect(nullptr, nullptr);
  // The screen record lies inside the connection's setup data, so it is valid until disconnect and
  // is not freed.
  screen_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
}

XPeer::~XPeer() { xcb_disconnect(conn_); }

std::uint32_t XPeer::atom(const std::string& name) {
  auto* r = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
  std::uint32_t a = r ? r->atom : 0;
  std::free(r);
  return a;
}

std::string XPeer::atomName(std::uint32_t a) {
  auto* r = xcb_get_atom_name_reply(conn_, xcb_get_atom_name(conn_, a), nullptr);
  if (!r) return {};
  // The name in the reply has no terminating null, so its length must be passed.
  std::string s(xcb_get_atom_name_name(r), static_cast<std::size_t>(xcb_get_atom_name_name_length(r)));
  std::free(r);
  return s;
}

std::uint32_t XPeer::window(const std::string& title, std::uint32_t parent, bool netName) {
  std::uint32_t w = xcb_generate_id(conn_);
  std::uint32_t values[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, parent ? parent : screen_->root, 0, 0, 100, 80, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, XCB_CW_EVENT_MASK, values);
  if (!title.empty()) {
    auto len = static_cast<std::uint32_t>(title.size());
    xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, len, title.data());
    if (netName)
      xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, len, title.data());
  }
  xcb_map_window(conn_, w);
  sync();
  return w;
}

void XPeer::destroy(std::uint32_t w) {
  xcb_destroy_window(conn_, w);
  sync();
}

// A round trip: the server has carried out every request sent before it, so other clients see
// their effect.
void XPeer::sync() { std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }

std::optional<ClientMessage> XPeer::next(int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    // The queue is emptied before each wait because xcb may already have read events off the
    // socket while waiting for a reply; poll() would not report those.
    while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
      // The top bit marks events made by SendEvent: a ClientMessage, 33, arrives as 161 and is 33
      // again after the mask.
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        auto* cm = reinterpret_cast<xcb_client_message_event_t*>(e);
        ClientMessage m{cm->window, atomName(cm->type), cm->data.data32[0], cm->data.data32[1]};
        std::free(e);
        return m;
      }
      std::free(e);
    }
    pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
    ::poll(&p, 1, 20);
  }
  return std::nullopt;
}

void XPeer::send(std::uint32_t window, const std::string& type, std::uint32_t l0, std::uint32_t l1) {
  xcb_client_message_event_t ev;
  std::memset(&ev, 0, sizeof ev);
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = window;
  ev.type = atom(type);
  ev.data.data32[0] = l0;
  ev.data.data32[1] = l1;
  // With an empty mask the server delivers the event to the client that created the window,
  // whatever events it selected.
  xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
  sync();
}

std::string XPeer::name(std::uint32_t window) {
  // A missing property gives an empty value, not a failed reply, so the loop goes on to WM_NAME.
  for (std::uint32_t property : {atom("_NET_WM_NAME"), static_cast<std::uint32_t>(XCB_ATOM_WM_NAME)}) {
    auto* r = xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    if (!r) continue;
    std::string s(static_cast<const char*>(xcb_get_property_value(r)), static_cast<std::size_t>(xcb_get_property_value_length(r)));
    std::free(r);
    if (!s.empty()) return s;
  }
  return {};
}

int XPeer::initialState(std::uint32_t window) {
  auto* r = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
  if (!r) return 0;
  int state = 0;
  if (xcb_get_property_value_length(r) >= 8) {
    auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
    if (v[0] & 2) state = static_cast<int>(v[1]);  // StateHint
  }
  std::free(r);
  return state;
}

std::uint32_t XPeer::find(const std::string& title, std::uint32_t from) {
  if (!from) from = screen_->root;
  auto* r = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, from), nullptr);
  if (!r) return 0;
  xcb_window_t* kids = xcb_query_tree_children(r);
  int n = xcb_query_tree_children_length(r);
  std::uint32_t found = 0;
  // The direct children are compared before any descent, so a match here wins over a deeper one.
  // The server lists children bottom to top, so of two equal titles the lower window is found.
  for (int i = 0; i < n && !found; ++i)
    if (name(kids[i]) == title) found = kids[i];
  for (int i = 0; i < n && !found; ++i) found = find(title, kids[i]);
  std::free(r);
  return found;
}

}  // namespace qttest

namespace qttest {

bool XPeer::mapped(std::uint32_t window) {
  auto* r = xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, window), nullptr);
  // A window that is gone gives no reply and counts as unmapped; one mapped under an unmapped
  // ancestor counts as mapped.
  bool m = r && r->map_state != XCB_MAP_STATE_UNMAPPED;
  std::free(r);
  return m;
}

}  // namespace qttest

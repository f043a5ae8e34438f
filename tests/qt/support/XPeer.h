#pragma once
// A small X11 client standing in for the hall: owns top-level windows with titles and reads
// the ClientMessages sent to them.
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qttest {

struct ClientMessage {
  std::uint32_t window = 0;
  std::string type;
  std::uint32_t l0 = 0, l1 = 0;
};

class XPeer {
 public:
  XPeer();
  ~XPeer();
  XPeer(const XPeer&) = delete;
  XPeer& operator=(const XPeer&) = delete;

  // A mapped window; parent 0 is the root. An empty title sets no name.
  std::uint32_t window(const std::string& title, std::uint32_t parent = 0, bool netName = true);
  void destroy(std::uint32_t window);
  // Waits up to ms for a ClientMessage to one of its windows.
  std::optional<ClientMessage> next(int ms = 2000);
  // Sends a ClientMessage of the given type (format 32) to a window.
  void send(std::uint32_t window, const std::string& type, std::uint32_t l0, std::uint32_t l1 = 0);
  std::uint32_t atom(const std::string& name);
  std::string atomName(std::uint32_t atom);
  // The name of a window (_NET_WM_NAME, else WM_NAME), and its WM_HINTS initial state (0 when unset).
  std::string name(std::uint32_t window);
  int initialState(std::uint32_t window);
  // The first window of the tree with this name, or 0.
  std::uint32_t find(const std::string& title, std::uint32_t from = 0);

  void sync();
  // Whether the window is mapped.
  bool mapped(std::uint32_t window);
  xcb_connection_t* conn() const { return conn_; }

 private:
  xcb_connection_t* conn_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
};

}  // namespace qttest

#pragma once
// The hall link on X11, through a connection of its own to the display:
// - the hall is found by title over the whole window tree (_NET_WM_NAME, else WM_NAME, without
//   regard to case);
// - a posted message is a ClientMessage of type PELMORA_TABLE_MSG, format 32, whose first long
//   is the message number;
// - restore and minimise are EWMH / ICCCM requests to the window manager (_NET_ACTIVE_WINDOW,
//   WM_CHANGE_STATE iconic) and, for a hall without a window manager, the same ClientMessage
//   type with WM_SYSCOMMAND (0x112) in the first long and SC_RESTORE (0xF120) or
//   SC_MINIMIZE (0xF020) in the second, sent to the hall window itself;
// - PELMORA_TABLE_MSG ClientMessages that reach the main window go to windowProcedure.
#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/HallLink.h"
#include "runtime/qt/QtLoop.h"

struct xcb_connection_t;

namespace rtqt {

class X11Hall : public rt::HallLink, public QAbstractNativeEventFilter {
 public:
  static constexpr const char* kMessageType = "PELMORA_TABLE_MSG";
  static constexpr int kSysCommand = 0x0112, kScMinimize = 0xF020, kScRestore = 0xF120;

  // Takes a connection made already (to this screen of its display); without one, connects to
  // the display of $DISPLAY. Without a display no hall is found.
  explicit X11Hall(QtLoop& loop, xcb_connection_t* connection = nullptr, int screen = 0);
  ~X11Hall() override;
  X11Hall(const X11Hall&) = delete;
  X11Hall& operator=(const X11Hall&) = delete;

  rt::WindowHandle findWindow(const std::string& title) override;
  void post(rt::WindowHandle window, int message) override;
  void restore(rt::WindowHandle window) override;
  void minimise(rt::WindowHandle window) override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  // Whether a window of ours is the main window (unset: any window of ours).
  std::function<bool(rt::WindowHandle)> isMainWindow;

  bool connected() const { return conn_ != nullptr; }

 private:
  void adopt(xcb_connection_t* connection, int screen);
  std::vector<std::string> windowNames(const std::uint32_t* windows, int n);
  rt::WindowHandle search(std::uint32_t window, const std::string& title, int depth);
  bool exists(std::uint32_t window);
  void sendMessage(std::uint32_t window, std::uint32_t type, std::uint32_t l0, std::uint32_t l1);
  void sendToRoot(std::uint32_t window, std::uint32_t type, std::uint32_t l0, std::uint32_t l1);

  QtLoop& loop_;
  xcb_connection_t* conn_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t messageType_ = 0, netWmName_ = 0, utf8_ = 0, netActive_ = 0, changeState_ = 0;
};

}  // namespace rtqt

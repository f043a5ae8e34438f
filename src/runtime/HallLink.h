#pragma once
// The link to the hall program's window: find a top-level window by its title, post it a
// message number (no data), restore or minimise it; messages the hall posts to our main window
// reach the installed window procedure.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

using WindowHandle = std::uint64_t;  // 0: no window

class HallLink {
 public:
  virtual ~HallLink() = default;
  virtual WindowHandle findWindow(const std::string& title) = 0;
  // Asynchronous; dropped when the window is gone.
  virtual void post(WindowHandle window, int message) = 0;
  virtual void restore(WindowHandle window) = 0;
  virtual void minimise(WindowHandle window) = 0;
  // The main window's procedure for messages from the hall (installed at start, removed at
  // unload). Unset: messages are dropped.
  std::function<void(int message)> windowProcedure;
};

// An in-process hall for the headless runtime: windows by title, and every request recorded.
class VirtualHall : public HallLink {
 public:
  struct Request {
    std::string what;  // "post", "restore", "minimise"
    WindowHandle window;
    int message;
  };

  WindowHandle findWindow(const std::string& title) override;
  void post(WindowHandle window, int message) override;
  void restore(WindowHandle window) override;
  void minimise(WindowHandle window) override;

  // Opens or closes the hall's window.
  WindowHandle open(const std::string& title);
  void close(WindowHandle window);
  // The hall posts a message to the client's main window.
  void send(int message) {
    if (windowProcedure) windowProcedure(message);
  }
  // The message numbers posted to the hall, in order.
  std::vector<int> posted() const;

  std::vector<Request> requests;

 private:
  struct Window {
    WindowHandle handle;
    std::string title;
  };
  std::vector<Window> windows_;
  WindowHandle next_ = 0x1000;
};

}  // namespace rt

/*
 * Plays the hall within the process: windows live in a list searched by title or handle, and what
 * the client asks is appended to one shared request log that posted() filters for message numbers.
 */
#include "runtime/HallLink.h"

#include <algorithm>

namespace rt {

WindowHandle VirtualHall::findWindow(const std::string& title) {
  for (const Window& w : windows_)
    if (w.title == title) return w.handle;
  return 0;
}

void VirtualHall::post(WindowHandle window, int message) {
  bool exists = std::any_of(windows_.begin(), windows_.end(), [&](const Window& w) { return w.handle == window; });
  if (exists) requests.push_back({"post", window, message});
}

void VirtualHall::restore(WindowHandle window) { requests.push_back({"restore", window, 0}); }

void VirtualHall::minimise(WindowHandle window) { requests.push_back({"minimise", window, 0}); }

WindowHandle VirtualHall::open(const std::string& title) {
  // Handles count up and are not reused, so one kept after close() matches no later window.
  windows_.push_back({next_, title});
  return next_++;
}

void VirtualHall::close(WindowHandle window) {
  std::erase_if(windows_, [&](const Window& w) { return w.handle == window; });
}

std::vector<int> VirtualHall::posted() const {
  std::vector<int> out;
  for (const Request& r : requests)
    if (r.what == "post") out.push_back(r.message);
  return out;
}

}  // namespace rt

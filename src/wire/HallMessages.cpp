/*
 * Looks the hall window up by its title afresh for each request, so no handle is kept; posting
 * skips a missing window, restoring and minimising fail on it.
 */
#include "wire/HallMessages.h"

#include <string>

#include "state/Client.h"
#include "state/ExitCodes.h"

namespace {

// An empty title is blank too: find_first_not_of then gives npos.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

rt::WindowHandle FindHallWindow(Client& c) {
  if (blank(c.win.HallTitle)) return 0;
  return c.rt.hall.findWindow(c.win.HallTitle);
}

void PostToHall(Client& c, int message) {
  if (rt::WindowHandle w = FindHallWindow(c)) c.rt.hall.post(w, message);
}

namespace {

// The hall window by its title; the program ends, saying so, when there is none.
rt::WindowHandle hallOrEnd(Client& c) {
  rt::WindowHandle w = FindHallWindow(c);
  if (!w) c.rt.services.Fail(exitcode::kNoHall, "no game hall window titled \"" + c.win.HallTitle + "\"");
  return w;
}

}  // namespace

void RestoreHallWindow(Client& c) {
  // Checked first, as hallOrEnd would take a blank title for a missing hall.
  if (blank(c.win.HallTitle)) return;
  c.rt.hall.restore(hallOrEnd(c));
}

void MinimizeHallWindow(Client& c) {
  if (blank(c.win.HallTitle)) return;
  c.rt.hall.minimise(hallOrEnd(c));
}

/*
 * Probes the X display before Qt starts, then wires the runtime's parts together through
 * callbacks. The probe's connection goes on to the hall link. After that the loop drives the
 * forms, and the forms, web panels and hall reach each other only through the hooks set here,
 * which hold a pointer to this object.
 */
#include "runtime/qt/QtRuntime.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <cstdlib>

namespace rtqt {

DisplayCheck checkDisplay(const std::string& window) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // An unset or empty variable, or one that starts with xcb, goes on to the connection test.
  if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0) return {};  // offscreen, ...
  DisplayCheck check;
  xcb_connection_t* conn = xcb_connect(nullptr, &check.screen);
  if (!xcb_connection_has_error(conn)) {
    check.connection = conn;
    return check;
  }
  // xcb_connect returns an object even when it fails, and that too must be released.
  xcb_disconnect(conn);
  const char* display = std::getenv("DISPLAY");
  std::string name = display && *display ? display : "";
  check.problem = (name.empty() ? "no X display (DISPLAY is not set)" : "cannot open the X display \"" + name + "\"") +
                  ": " + window + " needs one";
  return check;
}

QtRuntime::QtRuntime(const QStringList& args, DisplayCheck display, std::string program)
    : services(args, std::move(program)), hall(loop, display.connection, display.screen) {
  // Closing or hiding the last window must not end Qt's loop.
  QApplication::setQuitOnLastWindowClosed(false);
  loop.afterEvent = [this] { forms.sync(); };
  loop.beforeSleep = [this] { forms.paintNow(); };
  // The loop's default onEnd leaves through _Exit, which runs no destructors, so sound and web are
  // closed here.
  services.atEnd = [this] {
    sound.close();
    web.close();
  };
  rt.web = &web;
  web.openLink = [this](const std::string& url) { services.shellOpen(url); };
  forms.webHostMade = [this](rt::WebPanel& panel, QWidget* host) { web.hostMade(panel, host); };
  hall.isMainWindow = [this](rt::WindowHandle w) { return forms.ownsWindow(static_cast<unsigned long>(w)); };
  rt.forms.windowIdOf = [this](rt::Form& f) { return static_cast<std::uint64_t>(forms.windowId(f)); };
}

}  // namespace rtqt

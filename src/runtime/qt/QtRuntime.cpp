#include "runtime/qt/QtRuntime.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <cstdlib>

namespace rtqt {

std::string displayProblem() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0) return {};  // offscreen, ...
  const char* display = std::getenv("DISPLAY");
  xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
  bool failed = xcb_connection_has_error(conn) != 0;
  xcb_disconnect(conn);
  if (!failed) return {};
  std::string name = display && *display ? display : "";
  return name.empty() ? "no X display (DISPLAY is not set): the table window needs one"
                      : "cannot open the X display \"" + name + "\": the table window needs one";
}

QtRuntime::QtRuntime(const QStringList& args) : services(args) {
  QApplication::setQuitOnLastWindowClosed(false);
  loop.afterEvent = [this] { forms.sync(); };
  loop.beforeSleep = [this] { forms.paintNow(); };
  services.atEnd = [this] {
    sound.close();
    web.close();
  };
  rt.web = &web;
  web.openLink = [this](const std::string& url) { services.shellOpen(url); };
  forms.webHostMade = [this](rt::WebPanel& panel, QWidget* host) { web.hostMade(panel, host); };
  hall.isMainWindow = [this](rt::WindowHandle w) { return forms.ownsWindow(static_cast<unsigned long>(w)); };
}

}  // namespace rtqt

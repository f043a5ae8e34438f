#include "runtime/qt/QtRuntime.h"

#include <QApplication>

namespace rtqt {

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

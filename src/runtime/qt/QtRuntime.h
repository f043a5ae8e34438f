#pragma once
// The real runtime: the layer's services on Qt, SDL2_mixer and X11, bundled as rt::Runtime.
// A QApplication must exist before it is built.
#include <QStringList>

#include "runtime/Runtime.h"
#include "runtime/qt/QtForms.h"
#include "runtime/qt/QtLoop.h"
#include "runtime/qt/QtServices.h"
#include "runtime/qt/QtSocket.h"
#include "runtime/qt/QtWebPanels.h"
#include "runtime/qt/SdlSound.h"
#include "runtime/qt/X11Hall.h"

namespace rtqt {

// Empty when the window system Qt will use can be reached; otherwise why not (no X display
// to connect to). Asked before the QApplication is built, which would abort without one.
std::string displayProblem();

struct QtRuntime {
  // args: the program's arguments without the program name.
  explicit QtRuntime(const QStringList& args);
  QtRuntime(const QtRuntime&) = delete;
  QtRuntime& operator=(const QtRuntime&) = delete;

  // Runs the event loop until the program ends.
  int run() { return loop.run(); }

  QtLoop loop;
  QtServices services;
  SdlSound sound;
  X11Hall hall{loop};
  QtNetwork network{loop};
  rt::PictureStore pictures;
  rt::Runtime rt{loop, services, sound, hall, &network, pictures};
  QtForms forms{rt, loop};
  // After the forms, so that it goes first: its page views close before their windows.
  QtWebPanels web{loop};
};

}  // namespace rtqt

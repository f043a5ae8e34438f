#pragma once
// The real runtime: the layer's services on Qt, SDL2_mixer and X11, bundled as rt::Runtime.
// A QApplication must exist before it is built.
#include <QStringList>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/qt/QtForms.h"
#include "runtime/qt/QtLoop.h"
#include "runtime/qt/QtServices.h"
#include "runtime/qt/QtSocket.h"
#include "runtime/qt/QtWebPanels.h"
#include "runtime/qt/SdlSound.h"
#include "runtime/qt/X11Hall.h"

namespace rtqt {

// Whether the window system Qt will use can be reached, asked before the QApplication is built,
// which would abort without one; the problem names the window that needs it. The connection made to ask is kept for the hall link, which
// talks to the display through a connection of its own: one connection less on the way to the
// first window.
struct DisplayCheck {
  std::string problem;                     // empty when it can be reached (no X display, ...)
  xcb_connection_t* connection = nullptr;  // the X connection made, for the runtime to take
  int screen = 0;
};
DisplayCheck checkDisplay(const std::string& window = "the table window");

struct QtRuntime {
  // args: the program's arguments without the program name.
  // display: the check made before the QApplication, whose connection the hall link takes.
  // program: the name that begins the program's lines on the error output.
  explicit QtRuntime(const QStringList& args, DisplayCheck display = {}, std::string program = "dwrx");
  QtRuntime(const QtRuntime&) = delete;
  QtRuntime& operator=(const QtRuntime&) = delete;

  // Runs the event loop until the program ends.
  int run() { return loop.run(); }

  QtLoop loop;
  QtServices services;
  SdlSound sound;
  X11Hall hall;
  QtNetwork network{loop};
  rt::PictureStore pictures;
  rt::Runtime rt{loop, services, sound, hall, &network, pictures};
  QtForms forms{rt, loop};
  // After the forms, so that it goes first: its page views close before their windows.
  QtWebPanels web{loop};
};

}  // namespace rtqt

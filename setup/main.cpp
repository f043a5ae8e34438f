// dwrxsetup: run once from the client's install folder with the rights to write the machine's
// registry store. Its window's load step writes the key; when that worked, the window's first
// activation shows the success box and ends the program. Otherwise the window stays, and its
// button tries again; closing it ends the program without a message. Without an X display it
// says so in one line on the error output and ends with the client's status for it.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QObject>
#include <QWidget>
#include <cstdio>

#include "Setup.h"
#include "runtime/qt/QtRuntime.h"
#include "state/ExitCodes.h"

namespace {

// Raises the form's Activate event each time its window becomes the active window.
class Activation : public QObject {
 public:
  Activation(rtqt::QtRuntime& runtime, Setup& setup) : runtime_(runtime), setup_(setup) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) {
      runtime_.loop.guarded([this] {
        if (::Form1* f = setup_.Form1.loaded(); f && f->Activate) f->Activate(-1);
      });
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  rtqt::QtRuntime& runtime_;
  Setup& setup_;
};

// The program's icon: the red dragon tile.
constexpr int kIconPicture = 205;

// New windows open in the middle of the screen.
void centre(rt::Runtime& rt, rt::Form& f) {
  f.Left = (rt.services.screenWidth() * 15.0 - f.Width) / 2;
  f.Top = (rt.services.screenHeight() * 15.0 - f.Height) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  rtqt::DisplayCheck display = rtqt::checkDisplay("the setup window");
  if (!display.problem.empty()) {
    std::fprintf(stderr, "dwrxsetup: %s\n", display.problem.c_str());
    return exitcode::kNoDisplay;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("dwrxsetup");
  QStringList args = QApplication::arguments();
  args.removeFirst();

  rtqt::QtRuntime runtime(args, display, "dwrxsetup");
  const QImage& icon = runtime.forms.image(runtime.rt.pictures.byId(kIconPicture));
  if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  Setup setup(runtime.rt);
  runtime.forms.closeRequested = [&](rt::Form& f) {
    if (&f != setup.Form1.loaded()) return;
    runtime.loop.guarded([&] {
      setup.Form1.Unload();
      runtime.services.End();
    });
  };

  try {
    StartSetup(setup);
  } catch (const rt::ProgramEnd& e) {
    return e.code;
  }
  // The window leaves the screen as the form unloads, before the success box's event loop
  // could paint it again.
  ::Form1& form = setup.Form1();
  form.UnloadStep = [&runtime, &form] {
    if (QWidget* w = runtime.forms.windowOf(form)) w->hide();
  };
  centre(runtime.rt, form);
  runtime.forms.sync();
  Activation activation(runtime, setup);
  if (QWidget* w = runtime.forms.windowOf(form)) {
    w->setFixedSize(w->size());  // a fixed single border: the window keeps its size
    w->installEventFilter(&activation);
    w->activateWindow();
  }
  return runtime.run();
}

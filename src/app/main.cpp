// dwrx, the table client. The hall starts it with its command line; the table window's load
// step starts the table, and the loop runs until the program ends.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <csignal>
#include <cstdio>

#include "state/Client.h"
#include "runtime/qt/ProgramArguments.h"
#include "runtime/qt/QtRuntime.h"
#include "runtime/qt/QuitSignals.h"
#include "state/ExitCodes.h"
#include "window/LeaveTable.h"

int main(int argc, char** argv) {
  // A write to a pipe or socket whose reader is gone (stderr piped to a program that ended)
  // fails with EPIPE instead of ending the client.
  std::signal(SIGPIPE, SIG_IGN);
  // The credential and the proxy password leave the arguments the system shows before
  // anything that can wait (the X server's answer, the libraries' start).
  rtqt::ProgramArguments programArgs(argc, argv);
  rtqt::DisplayCheck display = rtqt::checkDisplay();
  if (!display.problem.empty()) {
    std::fprintf(stderr, "dwrx: %s\n", display.problem.c_str());
    return exitcode::kNoDisplay;
  }
  QApplication app(programArgs.argc(), programArgs.argv());
  QApplication::setApplicationName("dwrx");
  QStringList args = QApplication::arguments();
  args.removeFirst();

  rtqt::QtRuntime runtime(args, display);
  // The icon is set once the loop runs, after the table window shows: decoding it (the first
  // picture, which also looks up Qt's image readers) need not come before the first window.
  runtime.loop.post([&runtime] {
    const QImage& icon = runtime.forms.image(runtime.rt.pictures.byName("icon"));
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  });
  Client client(runtime.rt);
  runtime.forms.closeRequested = [&](rt::Form& f) {
    if (&f == client.MainForm.loaded()) runtime.loop.guarded([&] { client.MainForm.Unload(); });
  };

  rtqt::QuitSignals quitSignals(runtime.loop, [&] { QuitFromOutside(client); });

  try {
    client.main();
  } catch (const rt::ProgramEnd& e) {
    return e.code;
  } catch (const rt::RuntimeFault&) {
    // A fault in the start step: the rest of it is skipped, as anywhere else.
  }
  runtime.forms.sync();
  return runtime.run();
}

// dwrx, the table client. The hall starts it with its command line; the table window's load
// step starts the table, and the loop runs until the program ends.
#include <QApplication>

#include "app/Client.h"
#include "runtime/qt/ProgramArguments.h"
#include "runtime/qt/QtRuntime.h"
#include "runtime/qt/QuitSignals.h"
#include "window/frmExit.h"

int main(int argc, char** argv) {
  rtqt::ProgramArguments programArgs(argc, argv);
  QApplication app(programArgs.argc(), programArgs.argv());
  QApplication::setApplicationName("dwrx");
  QStringList args = QApplication::arguments();
  args.removeFirst();

  rtqt::QtRuntime runtime(args);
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

#include "support/QtTestApp.h"

namespace qttest {

QApplication& app() {
  static int argc = 1;
  static char name[] = "dwrx-test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own statics (the test input devices) outlive any ordering of exit.
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

}  // namespace qttest

// The floors for the real backend's figures: an empty Qt 6 window of the table's size, built
// with the same compiler and options as the client. With --tick MS it also runs a timer of that
// period that does nothing: what Qt's event loop costs to wake that often (the idle floor).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.resize(1024, 768);
  w.show();
  QTimer tick;
  if (argc == 3 && std::strcmp(argv[1], "--tick") == 0) {
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(std::stoi(argv[2]));
  }
  return QApplication::exec();
}

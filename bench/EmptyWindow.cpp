// The floor for the start-up figure: an empty Qt 6 window of the table's size, built with the
// same compiler and options as the client.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.resize(1024, 768);
  w.show();
  return QApplication::exec();
}

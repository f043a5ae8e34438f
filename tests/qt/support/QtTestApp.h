#pragma once
// The one QApplication of a test binary, made on first use.
#include <QApplication>

namespace qttest {
QApplication& app();
}

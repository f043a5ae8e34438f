#pragma once
// SIGTERM, SIGINT and SIGHUP reach the program as an event of its loop rather than ending the process
// where it stands: the handler only writes the signal's number into a pipe, and a notifier on
// the Qt loop reads it and asks the program to quit. A second signal while that quit is still
// under way ends the process at once.
#include <QSocketNotifier>
#include <functional>
#include <memory>

#include "runtime/qt/QtLoop.h"

namespace rtqt {

class QuitSignals {
 public:
  // onQuit runs on the loop, as one of the program's events, for the first signal.
  QuitSignals(QtLoop& loop, std::function<void()> onQuit);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void arrived();

  QtLoop& loop_;
  std::function<void()> onQuit_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  bool quitting_ = false;
};

}  // namespace rtqt

#include "runtime/qt/QuitSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace rtqt {

namespace {

// SIGHUP too: the terminal or the session gone is a quit from outside like the others.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, for the handler: a signal handler can reach nothing else. One
// QuitSignals exists per process.
volatile sig_atomic_t signalPipe = -1;

void onSignal(int sig) {
  int saved = errno;
  unsigned char b = static_cast<unsigned char>(sig);
  if (signalPipe >= 0) (void)!::write(signalPipe, &b, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QtLoop& loop, std::function<void()> onQuit) : loop_(loop), onQuit_(std::move(onQuit)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipe = pipe_[1];
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { arrived(); });
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
}

QuitSignals::~QuitSignals() {
  if (pipe_[0] < 0) return;
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
  signalPipe = -1;
  notifier_.reset();
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void QuitSignals::arrived() {
  unsigned char b[64];
  ssize_t n = ::read(pipe_[0], b, sizeof b);
  if (n <= 0) return;
  if (quitting_) std::_Exit(128 + b[0]);
  quitting_ = true;
  loop_.guarded(onQuit_);
}

}  // namespace rtqt

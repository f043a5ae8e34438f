// proc-cpu: the CPU time of running processes, every thread of each counted, those ended too.
//
//   proc-cpu PID...
//
// prints one line per pid: its CPU time in nanoseconds, or -1 when it cannot be read (the
// process is gone). Summing the threads of /proc/PID/task misses those that ended meanwhile
// (Qt's pooled threads end after a while): the process's CPU clock does not.
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(static_cast<pid_t>(std::atol(argv[i])), &clock) != 0 || clock_gettime(clock, &ts) != 0) {
      std::puts("-1");
      continue;
    }
    std::printf("%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
  }
  return 0;
}

// xwatch: runs a program and watches its windows on the X server from outside it.
//
//   xwatch --out FILE -- PROGRAM [ARGS...]
//
// The program keeps this process's pid (xwatch becomes it by exec); a watcher process forked
// before the exec reports, rewriting FILE whole as the figures change:
//   pid=N first_window_us=T damage_events=E damage_pixels=P
// first_window_us: from just before the exec to the mapping of the program's first window
// (-1 until then). damage_events / damage_pixels: every area the X server reports as drawn on
// the program's windows (the X DAMAGE extension), a count of the drawing requests that reached
// the screen and the pixels they covered. The watcher ends with the program.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

namespace {

std::int64_t nowMicros() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

struct Figures {
  long pid = 0;
  std::int64_t firstWindowUs = -1;
  std::uint64_t events = 0, pixels = 0;
};

void write(const std::string& path, const Figures& f) {
  std::string tmp = path + ".tmp";
  FILE* out = std::fopen(tmp.c_str(), "w");
  if (!out) return;
  std::fprintf(out, "pid=%ld first_window_us=%lld damage_events=%llu damage_pixels=%llu\n", f.pid,
               static_cast<long long>(f.firstWindowUs), static_cast<unsigned long long>(f.events),
               static_cast<unsigned long long>(f.pixels));
  std::fflush(out);
  std::fclose(out);
  std::rename(tmp.c_str(), path.c_str());
}

// The pid the window's owner put in _NET_WM_PID (0 when it says none).
long windowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t atom) {
  auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  long pid = 0;
  if (r && xcb_get_property_value_length(r) == 4) pid = *static_cast<std::uint32_t*>(xcb_get_property_value(r));
  std::free(r);
  return pid;
}

[[noreturn]] void watch(int ready, int stamp, const std::string& path, long pid) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "xwatch: no X display\n");
    std::_Exit(1);
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
  if (ext && ext->present) std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  auto* atomReply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr);
  xcb_atom_t pidAtom = atomReply ? atomReply->atom : XCB_NONE;
  std::free(atomReply);
  xcb_flush(c);
  // The program may start now; it sends the moment of its exec.
  char go = 1;
  if (::write(ready, &go, 1) != 1) std::_Exit(1);
  std::int64_t t0 = 0;
  if (read(stamp, &t0, sizeof t0) != sizeof t0) std::_Exit(1);
  Figures f;
  f.pid = pid;
  write(path, f);
  std::set<xcb_window_t> watched;
  std::int64_t lastWrite = 0;
  bool dirty = false;
  int fd = xcb_get_file_descriptor(c);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 50);
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      std::uint8_t type = e->response_type & 0x7f;
      if (type == XCB_MAP_NOTIFY) {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (!watched.count(m->window) && windowPid(c, m->window, pidAtom) == pid) {
          if (f.firstWindowUs < 0) f.firstWindowUs = nowMicros() - t0;
          watched.insert(m->window);
          if (ext && ext->present) {
            xcb_damage_damage_t d = xcb_generate_id(c);
            xcb_damage_create(c, d, m->window, XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES);
          }
          xcb_flush(c);
          dirty = true;
        }
      } else if (ext && ext->present && type == ext->first_event + XCB_DAMAGE_NOTIFY) {
        auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
        ++f.events;
        f.pixels += static_cast<std::uint64_t>(d->area.width) * d->area.height;
        // Everything drawn so far is counted: the next drawing reports anew.
        xcb_damage_subtract(c, d->damage, XCB_NONE, XCB_NONE);
        xcb_flush(c);
        dirty = true;
      }
      std::free(e);
    }
    if (xcb_connection_has_error(c) || getppid() != pid) break;
    if (dirty && nowMicros() - lastWrite > 20000) {
      write(path, f);
      lastWrite = nowMicros();
      dirty = false;
    }
  }
  write(path, f);
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  int i = 1;
  for (; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--") { ++i; break; }
    else break;
  }
  if (out.empty() || i >= argc) {
    std::fprintf(stderr, "usage: xwatch --out FILE -- PROGRAM [ARGS...]\n");
    return 64;
  }
  int ready[2], stamp[2];
  if (pipe(ready) != 0 || pipe(stamp) != 0) return 1;
  long pid = getpid();
  pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    close(ready[0]);
    close(stamp[1]);
    watch(ready[1], stamp[0], out, pid);
  }
  close(ready[1]);
  close(stamp[0]);
  char go = 0;
  if (read(ready[0], &go, 1) != 1) return 1;
  close(ready[0]);
  std::int64_t t0 = nowMicros();
  if (::write(stamp[1], &t0, sizeof t0) != sizeof t0) return 1;
  close(stamp[1]);
  execvp(argv[i], argv + i);
  std::perror("xwatch: exec");
  return 127;
}

// test-hall: stands in for the game hall. It owns a window with the hall's title, starts the
// table client with a command line it builds, logs every message the client posts to it (and
// the restore and minimise requests, which it carries out on itself), and sends the client the
// hall's messages when told so on its control channel.
//
//   test-hall --client PATH [--title T --caption C] [--account A --credential K]
//             [--server HOST --port N] [--location L] [--proxy HOST:PORT
//             [--proxy-user U --proxy-password P]] [--watch USERID] [--line COMMANDLINE]
//             [--log FILE]
//             [--control FIFO] [--no-client]
//
// Control lines (from the FIFO, or from standard input with --control -):
//   post state|leave|idle|connect|NUMBER   a hall message to the client's main window
//   close                                  destroy the hall window (the client ends at its next check)
//   kill                                   end the client (SIGTERM)
//   quit                                   end the client and this program
// The program ends when the client ends, with the client's exit status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "HallCommandLine.h"
#include "HallMessages.h"

namespace {

// Set by SIGTERM and SIGINT: the loop then ends the client and itself.
volatile sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

struct Options {
  hall::TableLaunch launch;
  std::string client;
  std::string title = "Pelmora";
  std::string logPath;
  std::string control;
  bool startClient = true;
};

constexpr const char* kUsage =
    "usage: test-hall --client PATH [--port N] [--server HOST] [--account A] [--credential C]\n"
    "                 [--location TEXT] [--title HALL] [--caption TABLE] [--proxy HOST:PORT]\n"
    "                 [--proxy-user U] [--proxy-password P] [--watch USERID] [--line LINE]\n"
    "                 [--log FILE] [--control FIFO] [--no-client]\n"
    "Stands in for the game hall: opens its window and starts the table client with the hall's\n"
    "command line; the control FIFO takes 'post state|leave|idle|connect' and 'close'.\n";

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr, "test-hall: %s\n%s", why, kUsage);
  std::exit(64);
}

int toPort(const std::string& s) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end || v < 0 || v > 65535) usage("a port is a number from 0 to 65535");
  return static_cast<int>(v);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(("missing value for " + a).c_str());
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (a == "--client") o.client = value();
    else if (a == "--title") o.title = o.launch.hallTitle = value();
    else if (a == "--caption") o.launch.tableCaption = value();
    else if (a == "--account") o.launch.account = value();
    else if (a == "--credential") o.launch.credential = value();
    else if (a == "--server") o.launch.serverHost = value();
    else if (a == "--port") o.launch.serverPort = toPort(value());
    else if (a == "--location") o.launch.location = value();
    else if (a == "--proxy") {
      std::string hp = value();
      std::size_t colon = hp.rfind(':');
      if (colon == std::string::npos) usage("--proxy takes HOST:PORT");
      o.launch.proxyHost = hp.substr(0, colon);
      o.launch.proxyPort = toPort(hp.substr(colon + 1));
    } else if (a == "--proxy-user") o.launch.proxyUser = value();
    else if (a == "--proxy-password") o.launch.proxyPassword = value();
    else if (a == "--watch") o.launch.watchUserId = value();
    else if (a == "--line") o.launch.rawLine = value();
    else if (a == "--log") o.logPath = value();
    else if (a == "--control") o.control = value();
    else if (a == "--no-client") o.startClient = false;
    else usage(("unknown option " + a).c_str());
  }
  if (o.startClient && o.client.empty()) usage("--client PATH names the table client to start");
  return o;
}

// Every line goes to standard output and the log file, with the time since start and the wall
// clock (so it can be set beside the server's record).
class Log {
 public:
  explicit Log(const std::string& path) : start_(std::chrono::steady_clock::now()) {
    if (!path.empty()) file_ = std::fopen(path.c_str(), "w");
    if (!path.empty() && !file_) std::fprintf(stderr, "test-hall: cannot write %s\n", path.c_str());
  }
  ~Log() {
    if (file_) std::fclose(file_);
  }
  void line(const std::string& text) {
    double rel = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    char head[64];
    std::snprintf(head, sizeof head, "t=+%.3f @%.3f ", rel, wall);
    std::string l = head + text;
    std::printf("%s\n", l.c_str());
    std::fflush(stdout);
    if (file_) {
      std::fprintf(file_, "%s\n", l.c_str());
      std::fflush(file_);
    }
    recent.push_back(text);
    while (recent.size() > 14) recent.pop_front();
  }
  std::deque<std::string> recent;

 private:
  std::chrono::steady_clock::time_point start_;
  std::FILE* file_ = nullptr;
};

class HallWindow {
 public:
  HallWindow(Display* d, const std::string& title) : d_(d) {
    int s = DefaultScreen(d_);
    messageType_ = XInternAtom(d_, hall::kMessageType, False);
    deleteWindow_ = XInternAtom(d_, "WM_DELETE_WINDOW", False);
    netWmName_ = XInternAtom(d_, "_NET_WM_NAME", False);
    netWmPid_ = XInternAtom(d_, "_NET_WM_PID", False);
    utf8_ = XInternAtom(d_, "UTF8_STRING", False);
    w_ = XCreateSimpleWindow(d_, RootWindow(d_, s), 0, 0, 420, 260, 1, BlackPixel(d_, s), WhitePixel(d_, s));
    XStoreName(d_, w_, title.c_str());
    XChangeProperty(d_, w_, netWmName_, utf8_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    long pid = static_cast<long>(getpid());
    XChangeProperty(d_, w_, netWmPid_, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
    XSetWMProtocols(d_, w_, &deleteWindow_, 1);
    XSelectInput(d_, w_, ExposureMask | StructureNotifyMask);
    XMapWindow(d_, w_);
    XFlush(d_);
  }

  Window window() const { return w_; }
  bool open() const { return w_ != 0; }
  Atom messageType() const { return messageType_; }
  Atom deleteWindow() const { return deleteWindow_; }

  void destroy() {
    if (!w_) return;
    XDestroyWindow(d_, w_);
    XFlush(d_);
    w_ = 0;
  }

  // With a window manager the iconify request goes to it; without one the window is unmapped.
  // Either way it stays in the window tree, where the client finds it by title.
  void minimise() {
    if (!w_) return;
    if (windowManagerRunning()) XIconifyWindow(d_, w_, DefaultScreen(d_));
    else XUnmapWindow(d_, w_);
    XFlush(d_);
  }
  void restore() {
    if (!w_) return;
    XMapRaised(d_, w_);
    XFlush(d_);
  }

  void draw(const std::deque<std::string>& lines) {
    if (!w_) return;
    GC gc = DefaultGC(d_, DefaultScreen(d_));
    XClearWindow(d_, w_);
    int y = 16;
    for (const std::string& l : lines) {
      XDrawString(d_, w_, gc, 8, y, l.c_str(), static_cast<int>(l.size()));
      y += 17;
    }
    XFlush(d_);
  }

  // The table client's main window: its caption, and the client's process id when the window
  // carries one.
  Window findClient(const std::string& caption, pid_t pid) {
    std::vector<Window> found;
    search(DefaultRootWindow(d_), caption, pid, 0, found);
    return pickMain(found);
  }

  void send(Window to, long message) {
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = to;
    ev.xclient.message_type = messageType_;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = message;
    XSendEvent(d_, to, False, NoEventMask, &ev);
    XFlush(d_);
  }

 private:
  bool windowManagerRunning() {
    Atom check = XInternAtom(d_, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(d_, DefaultRootWindow(d_), check, 0, 1, False, XA_WINDOW, &type, &format, &n,
                                    &after, &data) == Success &&
                 n == 1;
    if (data) XFree(data);
    return found;
  }

  std::string name(Window w) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(d_, w, netWmName_, 0, 256, False, utf8_, &type, &format, &n, &after, &data) == Success &&
        data && n)
      out.assign(reinterpret_cast<char*>(data), n);
    if (data) XFree(data);
    if (!out.empty()) return out;
    char* legacy = nullptr;
    if (XFetchName(d_, w, &legacy) && legacy) {
      out = legacy;
      XFree(legacy);
    }
    return out;
  }

  std::optional<long> pidOf(Window w) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(d_, w, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
        data && n == 1)
      pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
  }

  // Every window of the tree with the caption (and the client's pid when it carries one).
  void search(Window from, const std::string& caption, pid_t pid, int depth, std::vector<Window>& found) {
    Window root, parent, *kids = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d_, from, &root, &parent, &kids, &n)) return;
    for (unsigned int i = 0; i < n; ++i) {
      if (kids[i] != w_ && name(kids[i]) == caption) {
        std::optional<long> p = pidOf(kids[i]);
        if (!p || pid <= 0 || *p == pid) found.push_back(kids[i]);
      }
      if (depth < 6) search(kids[i], caption, pid, depth + 1, found);
    }
    if (kids) XFree(kids);
  }

  // Of the windows with the caption, the main window is the largest one shown; the toolkit's
  // own helper windows carry the caption too but are tiny or never shown.
  Window pickMain(const std::vector<Window>& candidates) {
    Window best = 0;
    long bestScore = -1;
    for (Window w : candidates) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(d_, w, &a) || a.c_class == InputOnly) continue;
      long score = static_cast<long>(a.width) * a.height + (a.map_state == IsViewable ? 1L << 40 : 0);
      if (score > bestScore) {
        bestScore = score;
        best = w;
      }
    }
    return best;
  }

  Display* d_;
  Window w_ = 0;
  Atom messageType_, deleteWindow_, netWmName_, netWmPid_, utf8_;
};

// Reads whole lines from a file descriptor without blocking.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}
  int fd() const { return fd_; }
  std::vector<std::string> read() {
    std::vector<std::string> lines;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fd_, buf, sizeof buf)) > 0) pending_.append(buf, static_cast<std::size_t>(n));
    std::size_t at;
    while ((at = pending_.find('\n')) != std::string::npos) {
      lines.push_back(pending_.substr(0, at));
      pending_.erase(0, at + 1);
    }
    return lines;
  }

 private:
  int fd_;
  std::string pending_;
};

int openControl(const std::string& path) {
  if (path.empty()) return -1;
  if (path == "-") {
    fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    return 0;
  }
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 && ::mkfifo(path.c_str(), 0600) != 0) {
    std::perror("test-hall: mkfifo");
    std::exit(70);
  }
  // Read and write: the FIFO never reports an end while writers come and go.
  int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    std::perror("test-hall: control");
    std::exit(70);
  }
  return fd;
}

pid_t startClient(const Options& o, Log& log) {
  std::string line = hall::BuildCommandLine(o.launch);
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("test-hall: fork");
    std::exit(71);
  }
  if (pid == 0) {
    // The hall passes the whole line as one argument.
    execl(o.client.c_str(), o.client.c_str(), line.c_str(), static_cast<char*>(nullptr));
    std::perror("test-hall: exec");
    _exit(127);
  }
  log.line("start pid=" + std::to_string(pid) + " " + o.client + " " + hall::MaskedCommandLine(o.launch));
  return pid;
}

class Hall {
 public:
  Hall(Options o, Display* d) : o_(std::move(o)), d_(d), log_(o_.logPath), window_(d, o_.title) {
    log_.line("hall window 0x" + hex(window_.window()) + " title \"" + o_.title + "\"");
  }

  int run() {
    int controlFd = openControl(o_.control);
    LineReader control(controlFd);
    if (o_.startClient) client_ = startClient(o_, log_);
    while (!quit_ && !stopRequested) {
      pollfd fds[2] = {{ConnectionNumber(d_), POLLIN, 0}, {controlFd, POLLIN, 0}};
      ::poll(fds, controlFd >= 0 ? 2 : 1, 50);
      while (XPending(d_)) {
        XEvent ev;
        XNextEvent(d_, &ev);
        handle(ev);
      }
      if (controlFd >= 0)
        for (const std::string& l : control.read()) command(l);
      reap();
      if (o_.startClient && client_ <= 0) break;
    }
    if (client_ > 0) endClient();
    return exitCode_;
  }

 private:
  static std::string hex(unsigned long v) {
    char b[32];
    std::snprintf(b, sizeof b, "%lx", v);
    return b;
  }
  static int statusCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
  }
  static std::string describe(int status) {
    if (WIFEXITED(status)) return "code=" + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal=" + std::to_string(WTERMSIG(status));
    return "status=" + std::to_string(status);
  }

  void note(const std::string& text) {
    log_.line(text);
    window_.draw(log_.recent);
  }

  void handle(const XEvent& ev) {
    if (ev.type == Expose && ev.xexpose.count == 0) window_.draw(log_.recent);
    if (ev.type != ClientMessage || ev.xclient.window != window_.window()) return;
    const XClientMessageEvent& cm = ev.xclient;
    if (cm.message_type == XInternAtom(d_, "WM_PROTOCOLS", False) &&
        static_cast<Atom>(cm.data.l[0]) == window_.deleteWindow()) {
      note("hall window closed by the user");
      window_.destroy();
      return;
    }
    if (cm.message_type != window_.messageType() || cm.format != 32) return;
    long number = cm.data.l[0];
    if (number == hall::kSysCommand) {
      long what = cm.data.l[1];
      if (what == hall::kScRestore) {
        note("client>hall syscommand restore");
        window_.restore();
      } else if (what == hall::kScMinimize) {
        note("client>hall syscommand minimise");
        window_.minimise();
      } else {
        note("client>hall syscommand 0x" + hex(static_cast<unsigned long>(what)));
      }
      return;
    }
    note("client>hall 0x" + hex(static_cast<unsigned long>(number)) + " " + hall::ClientMessageName(number));
  }

  void command(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty()) return;
    if (line == "quit") {
      note("control quit");
      quit_ = true;
    } else if (line == "close") {
      note("control close: hall window destroyed");
      window_.destroy();
    } else if (line == "kill") {
      note("control kill");
      if (client_ > 0) endClient();
    } else if (line.rfind("post ", 0) == 0) {
      post(line.substr(5));
    } else {
      note("control: unknown line \"" + line + "\"");
    }
  }

  void post(const std::string& what) {
    std::optional<long> number = hall::HallMessageNumber(what);
    if (!number) {
      note("control: no hall message \"" + what + "\"");
      return;
    }
    std::string caption = hall::TableCaptionOf(o_.launch);
    Window to = window_.findClient(caption, client_);
    if (!to) {
      note("hall>client 0x" + hex(static_cast<unsigned long>(*number)) + " dropped: no window \"" + caption + "\"");
      return;
    }
    window_.send(to, *number);
    note("hall>client 0x" + hex(static_cast<unsigned long>(*number)) + " " + hall::HallMessageName(*number));
  }

  // SIGTERM first; a client that does not end within three seconds (a sound library may catch
  // the signal) is killed.
  void endClient() {
    ::kill(client_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 30; ++i) {
      if (::waitpid(client_, &status, WNOHANG) == client_) {
        client_ = 0;
        break;
      }
      ::usleep(100000);
    }
    if (client_ > 0) {
      log_.line("the client did not end on SIGTERM: killed");
      ::kill(client_, SIGKILL);
      ::waitpid(client_, &status, 0);
      client_ = 0;
    }
    exitCode_ = statusCode(status);
    log_.line("client ended " + describe(status));
  }

  void reap() {
    if (client_ <= 0) return;
    int status = 0;
    if (::waitpid(client_, &status, WNOHANG) != client_) return;
    client_ = 0;
    exitCode_ = statusCode(status);
    note("client ended " + describe(status));
  }

  Options o_;
  Display* d_;
  Log log_;
  HallWindow window_;
  pid_t client_ = 0;
  int exitCode_ = 0;
  bool quit_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGTERM, requestStop);
  ::signal(SIGINT, requestStop);
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "test-hall: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 69;
  }
  int code = Hall(std::move(o), d).run();
  XCloseDisplay(d);
  return code;
}

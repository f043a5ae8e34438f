/*
 * Plays the parsed scenario lines in order against one TCP client and turns the outcome into an
 * exit code. Outgoing packets gather in a burst that is written before a line waits on the client
 * or closes the connection; writing them also updates the own seat that lint and expectations use.
 * Received bytes are cut into whole packets, recorded, linted and queued, and expectations take
 * them from the front of that queue. Reading happens only while the server waits, so a lint
 * failure can surface during a sleep as well as during an expectation. Failures travel as
 * exceptions up to the run loop.
 */
#include "Server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

#include "scenario/Macros.h"
#include "scenario/Patterns.h"

namespace ts {

// Taken from the steady clock, so deadlines and record offsets do not jump when the system time is
// changed.
std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A scenario line with the value of credential= replaced by ***.
std::string MaskCredential(const std::string& text) {
  std::size_t at = text.find("credential=");
  if (at == std::string::npos) return text;
  // 11 is the length of "credential=". A quoted value is cut through the next quote mark, or to
  // the end of the text if there is none; a bare one is cut up to the next space. So credential="a
  // b" x=1 becomes credential=*** x=1.
  std::size_t from = at + 11, to = from;
  if (to < text.size() && text[to] == '"') {
    to = text.find('"', to + 1);
    to = to == std::string::npos ? text.size() : to + 1;
  } else {
    while (to < text.size() && text[to] != ' ') ++to;
  }
  return text.substr(0, from) + "***" + text.substr(to);
}

}  // namespace

// A record file that cannot be opened is reported but does not stop the run: file_ stays null and
// line() skips it. An empty path means no record file is wanted.
Recorder::Recorder(const std::string& path) : startMs_(NowMs()) {
  if (!path.empty()) file_ = std::fopen(path.c_str(), "w");
  if (!path.empty() && !file_) std::fprintf(stderr, "table-server: cannot write %s\n", path.c_str());
}

Recorder::~Recorder() {
  if (file_) std::fclose(file_);
}

void Recorder::line(const std::string& text, bool alsoStdout) {
  char head[64];
  // A line written 1234 ms after the start begins with t=+1.234, followed by the wall clock in
  // seconds since the epoch.
  std::snprintf(head, sizeof head, "t=+%.3f @%.3f ", static_cast<double>(NowMs() - startMs_) / 1000.0, wallSeconds());
  if (file_) {
    std::fprintf(file_, "%s%s\n", head, text.c_str());
    // Flushed on each line, so the record is complete up to the last step even if the process is
    // killed.
    std::fflush(file_);
  }
  if (alsoStdout) {
    std::printf("%s%s\n", head, text.c_str());
    std::fflush(stdout);
  }
}

void Recorder::packet(const char* direction, int number, const Packet& p, const std::string& what) {
  // The login's credential stays out of the record.
  Packet shown = p;
  // For these two commands, bytes 32 to 259 are zeroed in the copy only, before Layout renders it;
  // the caller's packet is untouched.
  bool login = p.cmd() == 18 || p.cmd() == 28;
  if (login)
    for (std::size_t i = 32; i < 260; ++i) shown.b[i] = 0;
  line(std::string(direction) + " #" + std::to_string(number) + " " + Layout(shown) + (login ? " credential=***" : "") +
       " | " + what);
}

// Members are initialised in declaration order, so o_ must stay declared before rec_, which opens
// its file from o_.record. The parameter itself has been moved from by then.
Server::Server(ServerOptions options, std::vector<Line> lines)
    : o_(std::move(options)), lines_(std::move(lines)), rec_(o_.record) {
  ctx_.fixed = o_.vars;
  lintMode_ = o_.demo ? LintMode::Warn : LintMode::Strict;
  // An explicit lint option wins over the demo default: demo with "strict" still ends the run on a
  // lint fault.
  if (o_.lint == "warn") lintMode_ = LintMode::Warn;
  if (o_.lint == "off") lintMode_ = LintMode::Off;
  if (o_.lint == "strict") lintMode_ = LintMode::Strict;
  if (o_.demo) paceMs_ = 400;
  // Zero counts as an explicit choice, so a pace of 0 turns off the demo's 400 ms; only a negative
  // value leaves the default.
  if (o_.paceMs >= 0) paceMs_ = o_.paceMs;
}

Server::~Server() {
  if (connFd_ >= 0) ::close(connFd_);
  if (listenFd_ >= 0) ::close(listenFd_);
}

// Called for each packet as it is sent, to keep ownSeat_ in step with what the client has been
// told.
void Server::followSeat(const Packet& p) {
  std::string account = p.zeroEnded(16, 16);
  if (p.cmd() == 3) {
    // The low four bits hold the seat, so a seat value of 0x12 gives 2. It stays a candidate until
    // the group of four is complete.
    if (!loginAccount_.empty() && account == loginAccount_) seatCandidate_ = p.seat() & 15;
    if (++namesSent_ % 4 == 0) {
      // If none of the four packets named the login account, the previous own seat is kept.
      if (seatCandidate_) ownSeat_ = seatCandidate_;
      seatCandidate_ = 0;
    }
  }
  if (p.cmd() == 21 && account != loginAccount_) ownSeat_ = 0;
  int seat = p.seat();
  bool seatBit = seat == 1 || seat == 2 || seat == 4 || seat == 8;
  // The id is compared as a double because the watched id was parsed with strtod. Only a value
  // with exactly one of the four seat bits set is taken as a seat.
  if (p.cmd() == 20 && watchedUserId_ > 0 && seatBit && static_cast<double>(p.getLE(226, 8)) == watchedUserId_)
    ownSeat_ = seat;
}

void Server::notOverTcp(const Line& l, const std::string& what) {
  rec_.line("not checked over TCP " + l.where() + ": " + what);
}

// Called at the start of the run, and again by accept and expectNoConnect once refuse has closed
// the listener.
void Server::listenOn() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) throw Failure{kSocketFault, std::string("socket: ") + std::strerror(errno)};
  // SO_REUSEADDR lets the bind succeed while old connections on this port are still in TIME_WAIT,
  // as after a refuse.
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(o_.port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
    throw Failure{kSocketFault, "bind 127.0.0.1:" + std::to_string(o_.port) + ": " + std::strerror(errno)};
  if (::listen(listenFd_, 4) != 0) throw Failure{kSocketFault, std::string("listen: ") + std::strerror(errno)};
  // With port 0 the system picks a free port, so the real number has to be read back.
  socklen_t len = sizeof a;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  int port = ntohs(a.sin_port);
  o_.port = port;  // listening again after a refuse takes the same port
  if (!o_.portFile.empty()) {
    // Written to a temporary name and then renamed, so a process waiting for the port file never
    // reads it half written. The unnamed stream closes at the end of its statement, before the
    // rename.
    std::string tmp = o_.portFile + ".tmp";
    std::ofstream(tmp) << port << "\n";
    std::rename(tmp.c_str(), o_.portFile.c_str());
  }
  rec_.line("listening on 127.0.0.1:" + std::to_string(port) + " scenario " + o_.scenario, true);
}

int Server::run() {
  try {
    // Runs before the listener opens, so a ScenarioError thrown here ends the run with no port
    // opened.
    CheckDirectives(lines_, {}, "table-server");
    listenOn();
    for (const Line& l : lines_) {
      current_ = &l;
      rec_.line("step " + l.where() + ": " + MaskCredential(l.text));
      step(l);
    }
    // From here on no line is being played, so a failure is reported without a file and line
    // number.
    current_ = nullptr;
    // Send lines at the end of the scenario may still have packets queued; without this they would
    // never be written.
    flush();
    // What the client sent that no expectation took: read what has arrived, then report it.
    pump(NowMs() + 100, [] { return false; });
    if (!received_.empty()) {
      std::string extra;
      for (const Packet& p : received_) extra += " " + DescribeClientPacket(p) + ";";
      if (!o_.demo) throw Failure{kExpectFailed, "unexpected client packets after the last line:" + extra};
      rec_.line("unexpected client packets after the last line:" + extra, true);
    }
  } catch (const ScenarioError& e) {
    rec_.line(std::string("FAIL scenario error: ") + e.what(), true);
    std::fprintf(stderr, "table-server: scenario error: %s\n", e.what());
    return kScenarioFault;
  } catch (const Failure& f) {
    // current_ is null when the failure came from the first listenOn or after the last line.
    std::string where = current_ ? current_->where() + ": " : "";
    std::string line = current_ ? "  [" + current_->text + "]" : "";
    rec_.line("FAIL " + where + f.why + line, true);
    std::fprintf(stderr, "table-server: FAIL %s%s%s\n", where.c_str(), f.why.c_str(), line.c_str());
    return f.code;
  }
  std::string summary = "PASS " + o_.scenario + " (" + std::to_string(sentCount_) + " packets sent, " +
                        std::to_string(receivedCount_) + " received";
  if (warnings_) summary += ", " + std::to_string(warnings_) + " lint warnings";
  if (demoMisses_) summary += ", " + std::to_string(demoMisses_) + " expectations passed over";
  summary += ")";
  rec_.line(summary, true);
  return kPassed;
}

void Server::step(const Line& l) {
  if (l.verb == "set") return set(l);
  if (l.verb == "let") return let(l);
  if (l.verb == "note") {
    // Sends the queued packets first, so the note stands after them in the record.
    flush();
    rec_.line("note " + l.word, true);
    return;
  }
  if (l.verb == "send") return send(l);
  if (l.verb == "flush") return flush();
  if (l.verb == "accept") return accept(l);
  if (l.verb == "close") return closeConnection();
  if (l.verb == "refuse") return refuse();
  if (l.verb == "expect-no-connect") return expectNoConnect(l);
  if (l.verb == "expect") return expect(l);
  if (l.verb == "expect-quiet") return expectQuiet(l);
  if (l.verb == "expect-close") return expectClose(l);
  if (l.verb == "sleep") {
    Eval e(l, ctx_);
    std::optional<std::int64_t> ms = DurationMs(ctx_.expand(l.word, l));
    if (!ms) e.fail("sleep takes one duration");
    // The queued packets must leave before the pause, not after it.
    flush();
    return sleepFor(*ms);
  }
  // The client's inner state is seen only in-process; over TCP the client is already started.
  if (l.verb == "check") return notOverTcp(l, "the client's state");
  if (l.verb == "start") return;
}

void Server::set(const Line& l) {
  Eval e(l, ctx_);
  if (e.has("token")) {
    // The old token is kept because expect hands both tokens to Compare.
    previousToken_ = token_;
    token_ = e.token("token");
  }
  if (e.has("commandline")) {
    // The onlooker form: five fields, then the watched user id without a final "$".
    std::string line = e.str("commandline");
    // Finds the fifth "$". In "a$b$c$d$e$77" it is at index 9, and the 77 after it becomes the
    // watched id. With fewer than five, or with a "$" at the end, watchedUserId_ is left as it
    // was.
    std::size_t fifth = std::string::npos, at = 0;
    for (int k = 0; k < 5 && at != std::string::npos; ++k) {
      at = line.find('$', k == 0 ? 0 : at + 1);
      if (k == 4) fifth = at;
    }
    if (!line.empty() && line.back() != '$' && fifth != std::string::npos)
      watchedUserId_ = std::strtod(line.c_str() + fifth + 1, nullptr);
  }
  if (e.has("commandline") || e.has("screen")) {
    e.str("screen");
    notOverTcp(l, "the command line and the screen are test-hall's and the display's");
  }
  // The command line's pace and demo mode both outrank the scenario's pace; the next line still
  // evaluates the argument when it is overruled.
  if (e.has("pace") && o_.paceMs < 0 && !o_.demo) paceMs_ = e.durationMs("pace", 0);
  if (e.has("pace")) e.durationMs("pace", 0);
  settings_.read(e);
  if (e.has("lint") && o_.lint.empty() && !o_.demo) {
    const std::string& m = settings_.lint;
    lintMode_ = m == "strict" ? LintMode::Strict : m == "warn" ? LintMode::Warn : LintMode::Off;
  }
  e.done();
}

void Server::let(const Line& l) { ctx_.let(l); }

// Also serves reconnects: a connection still open is closed first, and the listener is reopened if
// refuse had stopped it. The time spent on this counts against the timeout.
void Server::accept(const Line& l) {
  Eval e(l, ctx_);
  std::int64_t deadline = NowMs() + e.durationMs("timeout", settings_.timeoutMs);
  e.done();
  flush();
  if (connFd_ >= 0) closeConnection();
  if (listenFd_ < 0) listenOn();
  while (true) {
    std::int64_t left = deadline - NowMs();
    if (left <= 0) throw Failure{kExpectFailed, "no client connected in time"};
    pollfd p{listenFd_, POLLIN, 0};
    // Waits in slices of at most a second and then looks at the deadline again, so an interrupted
    // poll merely goes round the loop.
    int r = ::poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, 1000)));
    if (r > 0) break;
  }
  connFd_ = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (connFd_ < 0) throw Failure{kSocketFault, std::string("accept: ") + std::strerror(errno)};
  // TCP_NODELAY makes small writes leave at once instead of waiting for earlier data to be
  // acknowledged.
  int one = 1;
  ::setsockopt(connFd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // Nothing of the previous connection may carry over: leftover bytes would shift the packet
  // boundaries, and old packets would answer new expectations.
  peerClosed_ = false;
  inbuf_.clear();
  received_.clear();
  rec_.line("client connected", true);
}

void Server::closeConnection() {
  // Comes before the check for an open connection, so packets queued with no client connected
  // raise a Failure instead of vanishing. Packets already in received_ outlive the close, and
  // later expectations can still take them.
  flush();
  if (connFd_ < 0) return;
  ::close(connFd_);
  connFd_ = -1;
  if (!inbuf_.empty()) rec_.line("dropped " + std::to_string(inbuf_.size()) + " bytes of an unfinished packet");
  inbuf_.clear();
  rec_.line("connection closed by the server", true);
}

// The port stops listening: the client's connects are refused until the next accept.
void Server::refuse() {
  closeConnection();
  if (listenFd_ < 0) return;
  ::close(listenFd_);
  listenFd_ = -1;
  rec_.line("listening stopped: connections are refused", true);
}

// The port listens again, and no client may connect for the duration.
void Server::expectNoConnect(const Line& l) {
  Eval e(l, ctx_);
  std::optional<std::int64_t> ms = DurationMs(ctx_.expand(l.word, l));
  if (!ms) e.fail("expect-no-connect takes a duration");
  closeConnection();
  // The port has to be listening here, since an attempt on a closed port would be refused without
  // the server noticing.
  if (listenFd_ < 0) listenOn();
  std::int64_t deadline = NowMs() + *ms;
  while (true) {
    std::int64_t left = deadline - NowMs();
    if (left <= 0) break;
    pollfd p{listenFd_, POLLIN, 0};
    // The client is only noticed, not accepted; it stays in the listen queue, where a later accept
    // can pick it up.
    if (::poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, 1000))) > 0) {
      expectFailed(l, "a client connected within " + std::to_string(*ms) + " ms");
      return;
    }
  }
  rec_.line("ok " + l.where() + " no connection for " + std::to_string(*ms) + " ms", true);
}

void Server::send(const Line& l) {
  Eval e(l, ctx_);
  std::vector<Packet> packets = BuildPackets(l.word, e);
  for (Packet& p : packets) {
    // The token is stamped when the line is played, so a later change of token does not touch
    // packets already queued.
    p.setToken(token_);
    lint_.serverToken(token_);
  }
  if (paceMs_ > 0) {
    // Paced packets bypass the burst, each written after its own pause: three packets at 400 ms
    // take at least 1200 ms. The client's packets are read during the pauses.
    for (const Packet& p : packets) {
      sleepFor(paceMs_);
      writeAll({p});
    }
    return;
  }
  burst_.insert(burst_.end(), packets.begin(), packets.end());
}

void Server::flush() {
  if (burst_.empty()) return;
  std::vector<Packet> b;
  // The queue is emptied before writing, so a write that throws leaves nothing behind to be sent
  // twice.
  b.swap(burst_);
  writeAll(b);
}

// Joins the packets into one buffer, so a burst goes out together. Each is recorded and applied to
// the seat and lint state before any byte is sent.
void Server::writeAll(const std::vector<Packet>& packets) {
  if (connFd_ < 0 || peerClosed_) throw Failure{kExpectFailed, "no client connection to send to"};
  std::string bytes;
  for (const Packet& p : packets) {
    bytes.append(reinterpret_cast<const char*>(p.b.data()), kPacketSize);
    rec_.packet("S>C", ++sentCount_, p, current_ ? current_->word : "");
    // Must precede the lint call, which is given the seat as this packet leaves it.
    followSeat(p);
    lint_.serverPacket(p, ownSeat());
  }
  std::size_t off = 0;
  while (off < bytes.size()) {
    // MSG_NOSIGNAL makes a broken connection return an error instead of raising SIGPIPE. A send
    // may take only part of the buffer, so the loop continues from off.
    ssize_t n = ::send(connFd_, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      peerClosed_ = true;
      throw Failure{kExpectFailed, std::string("the client's connection broke while sending: ") + std::strerror(errno)};
    }
    off += static_cast<std::size_t>(n);
  }
}

// The condition is tested before any waiting, so packets already queued satisfy it at once.
// Running out of time is not an error here; callers examine the state afterwards.
void Server::pump(std::int64_t deadline, const std::function<bool()>& done) {
  while (!done()) {
    std::int64_t left = deadline - NowMs();
    if (left <= 0) return;
    // A socket closed by the peer polls as ready straight away, so without a live connection the
    // time is slept away in short steps instead of spinning.
    if (connFd_ < 0 || peerClosed_) {
      ::poll(nullptr, 0, static_cast<int>(std::min<std::int64_t>(left, 50)));
      continue;
    }
    pollfd p{connFd_, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, 200)));
    if (r > 0) readable();
  }
}

void Server::readable() {
  char buf[4096];
  ssize_t n = ::recv(connFd_, buf, sizeof buf, 0);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // Zero from recv means the client closed its side. The descriptor stays open until
  // closeConnection, and peerClosed_ stops further reads and writes.
  if (n <= 0) {
    peerClosed_ = true;
    rec_.line(n == 0 ? "client closed the connection" : std::string("connection error: ") + std::strerror(errno), true);
    if (!inbuf_.empty()) rec_.line("the client left " + std::to_string(inbuf_.size()) + " bytes of an unfinished packet");
    return;
  }
  inbuf_.append(buf, static_cast<std::size_t>(n));
  // TCP keeps no packet boundaries: a read of one and a half packets yields one here, and the half
  // waits in inbuf_ for the rest.
  while (inbuf_.size() >= kPacketSize) {
    Packet p;
    std::memcpy(p.b.data(), inbuf_.data(), kPacketSize);
    inbuf_.erase(0, kPacketSize);
    onClientPacket(p);
  }
}

// Recording comes first, so a packet that fails strict lint is still in the record. The failure is
// reported against whichever line was being played when the packet was read.
void Server::onClientPacket(const Packet& p) {
  rec_.packet("C>S", ++receivedCount_, p, DescribeClientPacket(p));
  // followSeat needs this account to recognise the client among the seat packets.
  if (p.cmd() == 18 || p.cmd() == 28) loginAccount_ = p.zeroEnded(16, 16);
  if (lintMode_ != LintMode::Off) {
    for (const std::string& bad : lint_.check(p, ownSeat())) {
      std::string text = "lint: client packet #" + std::to_string(receivedCount_) + " (" + DescribeClientPacket(p) + "): " + bad;
      if (lintMode_ == LintMode::Strict) throw Failure{kLintFailed, text};
      ++warnings_;
      rec_.line("warning " + text, true);
    }
  }
  // Ignored commands have been recorded and linted by now; they are only kept away from the
  // expectations.
  if (!settings_.ignore.count(p.cmd())) received_.push_back(p);
}

void Server::sleepFor(std::int64_t ms) {
  pump(NowMs() + ms, [] { return false; });
}

// Returns only in demo mode and throws otherwise, so a caller must leave its own check after
// calling it.
void Server::expectFailed(const Line& l, const std::string& why) {
  if (!o_.demo) throw Failure{kExpectFailed, why};
  ++demoMisses_;
  rec_.line("passed over " + l.where() + ": " + why, true);
}

void Server::expect(const Line& l) {
  Eval e(l, ctx_);
  std::int64_t timeout = e.durationMs("timeout", settings_.timeoutMs);
  flush();
  pump(NowMs() + timeout, [&] { return !received_.empty() || peerClosed_ || connFd_ < 0; });
  // Built after the flush, because sending the queued packets can change the own seat.
  Expected want = BuildExpected(l.word, e, ownSeat());
  e.done();
  if (received_.empty()) {
    std::string why = "expected " + l.word + ", nothing came in " + std::to_string(timeout) + " ms" +
                      (peerClosed_ || connFd_ < 0 ? " (the connection ended)" : "");
    expectFailed(l, why);
    return;
  }
  Packet p = received_.front();
  // The packet is used up even when it does not match, so in demo mode the next expectation looks
  // at the one after it.
  received_.pop_front();
  std::string diff = Compare(want, p, token_, previousToken_);
  ctx_.last = p;
  if (!diff.empty()) {
    expectFailed(l, "expected " + l.word + ", got " + DescribeClientPacket(p) + ":" + diff);
    return;
  }
  rec_.line("ok " + l.where() + " " + DescribeClientPacket(p), true);
}

void Server::expectQuiet(const Line& l) {
  Eval e(l, ctx_);
  // The duration is either the word or for=, with 1000 ms when neither is given. A packet already
  // waiting in the queue breaks the quiet at once.
  std::optional<std::int64_t> ms = l.word.empty() ? e.durationMs("for", 1000) : DurationMs(ctx_.expand(l.word, l));
  if (!ms) e.fail("expect-quiet takes a duration");
  if (!l.word.empty() && e.has("for")) e.fail("a duration or for=, not both");
  flush();
  pump(NowMs() + *ms, [&] { return !received_.empty(); });
  if (received_.empty()) return;
  Packet p = received_.front();
  received_.pop_front();
  expectFailed(l, "expected quiet, received " + DescribeClientPacket(p));
}

void Server::expectClose(const Line& l) {
  Eval e(l, ctx_);
  std::int64_t timeout = e.durationMs("timeout", settings_.timeoutMs);
  e.done();
  flush();
  // peerClosed_ stays set until the next accept, so a close noticed during an earlier line counts
  // at once. Packets read while waiting remain queued.
  pump(NowMs() + timeout, [&] { return peerClosed_ || connFd_ < 0; });
  if (!peerClosed_ && connFd_ >= 0) {
    expectFailed(l, "the client did not close the connection in " + std::to_string(timeout) + " ms");
    return;
  }
  rec_.line("ok " + l.where() + " the client closed the connection", true);
}

}  // namespace ts

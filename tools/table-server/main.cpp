// table-server: the scripted game server for the table client's end-to-end runs and its demo.
//
//   table-server --scenario FILE [--port N] [--port-file FILE] [--record FILE]
//                [--pace DUR] [--lint strict|warn|off] [--var NAME=VALUE]... [--demo]
//
// Exit status: 0 the scenario passed; 1 an expectation failed or timed out; 2 a client packet
// broke the wire rules (lint strict); 3 a fault in the scenario; 4 a socket fault. On failure
// the failing scenario line is printed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Server.h"

namespace {

constexpr const char* kUsage =
    "usage: table-server --scenario FILE [--port N] [--port-file FILE] [--record FILE] "
    "[--pace DUR] [--lint strict|warn|off] [--var NAME=VALUE]... [--demo]\n"
    "Plays a scenario of tests/scenarios as the game server for one table client over TCP.\n";

[[noreturn]] void usage(const std::string& why) {
  std::fprintf(stderr, "table-server: %s\n%s", why.c_str(), kUsage);
  std::exit(ts::kScenarioFault);
}

ts::ServerOptions parse(int argc, char** argv) {
  ts::ServerOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage("missing value for " + a);
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (a == "--scenario") {
      o.scenario = value();
    } else if (a == "--port") {
      std::string v = value();
      char* end = nullptr;
      long p = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || p < 0 || p > 65535) usage("--port takes 0 to 65535");
      o.port = static_cast<int>(p);
    } else if (a == "--port-file") {
      o.portFile = value();
    } else if (a == "--record") {
      o.record = value();
    } else if (a == "--pace") {
      std::optional<std::int64_t> ms = ts::DurationMs(value());
      if (!ms) usage("--pace takes a duration such as 400ms");
      o.paceMs = *ms;
    } else if (a == "--lint") {
      o.lint = value();
      if (o.lint != "strict" && o.lint != "warn" && o.lint != "off") usage("--lint is strict, warn or off");
    } else if (a == "--var") {
      std::string v = value();
      std::size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) usage("--var takes NAME=VALUE");
      o.vars[v.substr(0, eq)] = v.substr(eq + 1);
    } else if (a == "--demo") {
      o.demo = true;
    } else {
      usage("unknown option " + a);
    }
  }
  if (o.scenario.empty()) usage("--scenario FILE is needed");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  ts::ServerOptions o = parse(argc, argv);
  std::vector<ts::Line> lines;
  try {
    lines = ts::LoadScenario(o.scenario);
  } catch (const ts::ScenarioError& e) {
    std::fprintf(stderr, "table-server: scenario error: %s\n", e.what());
    return ts::kScenarioFault;
  }
  return ts::Server(std::move(o), std::move(lines)).run();
}

/*
 * Stands in for the item plug-in inside the test process, so a test can script its answers and
 * inspect what the client asked of it. Calls come in through one function that logs the member
 * with its arguments, runs an optional hook and then answers by name from the public fields,
 * writing results back into the argument list. PluginTable joins this object to a test client; its
 * factory hands out one shared instance, so the fields and the log carry over when the host
 * creates the plug-in again.
 */
#pragma once
// An in-process item plug-in for the tests: answers every member by name as the test sets it
// up, and records each call with its arguments.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plugin/PluginCalls.h"
#include "runtime/PluginHost.h"
#include "support/TestClient.h"

namespace itemstest {

struct TestMuxari : rt::PluginObject {
  struct Call {
    std::string member;
    rt::PluginArgs args;
  };
  struct Output {
    std::string text;
    std::vector<std::uint8_t> bytes;
    std::int32_t type = -1;
    std::vector<std::int32_t> geometry, style;
  };

  bool initAnswer = true;
  bool chestsInUse = true;
  std::vector<std::int32_t> slots, centre{400, 300}, seatEnds{400, 600, 50, 300, 400, 20, 900, 300}, anchor{500, 200},
      timing{50, 10}, closedSize{40, 30}, openSize{60, 50};
  std::deque<Output> outputs;
  std::int32_t scoreReady = 1;
  std::vector<std::string> scoreLines = std::vector<std::string>(4);
  std::vector<double> gold = std::vector<double>(4);
  // With four seats the entry is 4 * kind + seat, so kind 1 of seat 2 is entry 6.
  std::vector<std::string> types = std::vector<std::string>(8);  // (kind, seat), kind after kind
  bool userAnswer = true;
  std::vector<Call> calls;
  std::function<void(const std::string&)> onCall;

  TestMuxari() {
    // Fifteen pairs, all different, from 100, 400 to 800, 414, so a pair read at the wrong index
    // shows up in a test.
    for (int i = 0; i < 15; ++i) {
      slots.push_back(100 + 50 * i);
      slots.push_back(400 + i);
    }
  }

  int count(const std::string& member) const {
    int n = 0;
    for (const Call& c : calls) n += c.member == member;
    return n;
  }
  std::vector<rt::PluginArgs> argsOf(const std::string& member) const {
    std::vector<rt::PluginArgs> out;
    for (const Call& c : calls)
      if (c.member == member) out.push_back(c.args);
    return out;
  }

  rt::PluginValue call(std::string_view member, rt::PluginArgs& args) override {
    std::string m(member);
    // Logged before the answer is worked out, so a member that ends in the throw below is counted
    // too.
    calls.push_back({m, args});
    // The hook runs before the fields are read, so it can still change the answer to this very
    // call.
    if (onCall) onCall(m);
    if (m == "Initdll") return initAnswer;
    if (m == "GetBaoInfo") {
      std::vector<std::vector<std::int32_t>*> tables{&slots, &centre, &seatEnds, &anchor, &timing};
      // Arguments 0 to 4 take the tables in this order, 6 and 8 the two sizes; 5 and 7 are left
      // alone. All this is written even when the answer is false.
      for (std::size_t i = 0; i < tables.size(); ++i) rt::pluginArg<std::vector<std::int32_t>>(args, i, m) = *tables[i];
      rt::pluginArg<std::vector<std::int32_t>>(args, 6, m) = closedSize;
      rt::pluginArg<std::vector<std::int32_t>>(args, 8, m) = openSize;
      return chestsInUse;
    }
    if (m == "CheckSendBuff") return static_cast<std::int32_t>(outputs.size());
    if (m == "GetSendBuff") {
      // An empty queue leaves the arguments as passed; otherwise one output goes out per call,
      // oldest first.
      if (outputs.empty()) return {};
      Output o = outputs.front();
      outputs.pop_front();
      rt::pluginArg<std::string>(args, 1, m) = o.text;
      rt::pluginArg<std::vector<std::uint8_t>>(args, 2, m) = o.bytes;
      rt::pluginArg<std::int32_t>(args, 3, m) = o.type;
      rt::pluginArg<std::vector<std::int32_t>>(args, 4, m) = o.geometry;
      rt::pluginArg<std::vector<std::int32_t>>(args, 5, m) = o.style;
      return {};
    }
    if (m == "GetScoreInfo") {
      // Other values are returned as they are, with the arguments untouched.
      if (scoreReady == 1) {
        rt::pluginArg<std::vector<std::string>>(args, 0, m) = scoreLines;
        rt::pluginArg<std::vector<double>>(args, 1, m) = gold;
        rt::pluginArg<std::vector<std::string>>(args, 2, m) = types;
      }
      return scoreReady;
    }
    if (m == "SetUserinfo") return userAnswer;
    static const std::vector<std::string> quiet{"rec_state", "Rec_MSG",   "InitExit",  "SetKeyDown",   "InitShowNext",
                                                "FixBuffPos", "ClearUser", "Ainit",     "InitShowEnd",  "ShowGif",
                                                "setbankstate", "UpdataMyProp"};
    for (const std::string& q : quiet)
      if (q == m) return {};
    throw rt::PluginError("TestMuxari has no member " + m);
  }
};

// A client at the table with the test plug-in registered in its plug-in host.
struct PluginTable {
  TestClient t;
  Client& c = t.c;
  std::shared_ptr<TestMuxari> plugin = std::make_shared<TestMuxari>();
  int created = 0;

  PluginTable() {
    c.table.AtTable = -1;
    c.win.LoginAccount = "alice";
    c.win.LoginCredential = "pw";
    // The factory captures this, so a PluginTable must stay where it was built.
    c.rt.plugins.registerClass(kItemPluginId, [this] {
      ++created;
      return plugin;
    });
  }
  MainForm& m() { return c.main(); }
  rt::VirtualLoop& loop() { return t.loop(); }
};

}  // namespace itemstest

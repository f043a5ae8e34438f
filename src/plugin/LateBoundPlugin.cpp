/*
 * Turns typed calls into lists of loosely typed values, sends them through one shared call
 * function and turns the answers back into typed results. Members that only tell the plug-in
 * something pass a temporary list, so whatever it writes there is lost. Members that fetch data
 * keep a named list and read it back by position once the call has returned. A value of an
 * unexpected kind does not raise a fault on the way back: it reads as false, 0 or empty.
 */
#include "plugin/LateBoundPlugin.h"

#include <algorithm>

#include "runtime/Errors.h"
#include "state/Flag.h"

namespace {

using rt::PluginValue;

// A number is true when it is not 0. Text, lists and pictures read as false, so an answer of an
// unexpected kind counts as a no.
bool truthOf(const PluginValue& v) {
  if (auto b = std::get_if<bool>(&v)) return *b;
  if (auto i = std::get_if<std::int32_t>(&v)) return *i != 0;
  return false;
}

std::int16_t numberOf(const PluginValue& v) {
  // Clamped before narrowing, which would otherwise wrap: 40000 becomes 32767, not -25536.
  if (auto i = std::get_if<std::int32_t>(&v)) return static_cast<std::int16_t>(std::clamp(*i, -32768, 32767));
  if (auto b = std::get_if<bool>(&v)) return FlagOf(*b);
  return 0;
}

// An output argument as the plug-in left it; a value of another kind reads as empty.
template <typename T>
T out(const rt::PluginArgs& args, std::size_t i) {
  if (i < args.size())
    if (const T* v = std::get_if<T>(&args[i])) return *v;
  return T{};
}

// Copies as much of a flat list as the table holds; the rest stays 0.
template <typename Table, typename Value>
void fillTable(Table& table, const std::vector<Value>& flat) {
  // One index runs through the whole table, so a nested one fills row after row: with rows of 3,
  // flat[4] lands in row 1, column 1. Surplus values are dropped, and a short list leaves no old
  // cell contents behind.
  std::size_t i = 0;
  for (auto& cell : table) {
    if constexpr (requires { cell.size(); }) {
      for (auto& x : cell) x = i < flat.size() ? static_cast<std::decay_t<decltype(x)>>(flat[i++]) : 0;
    } else {
      cell = i < flat.size() ? static_cast<std::decay_t<decltype(cell)>>(flat[i++]) : 0;
    }
  }
}

}  // namespace

PluginValue LateBoundPlugin::call(const char* member, rt::PluginArgs& args) {
  try {
    return object_->call(member, args);
  } catch (const rt::RuntimeFault&) {
    // Passed on with its own text; only foreign exceptions get the member name put in front.
    throw;
  } catch (const std::exception& e) {
    // Whatever the outside code throws ends only the step that called it.
    throw rt::RuntimeFault(std::string(member) + ": " + e.what());
  } catch (const rt::ProgramEnd&) {
    // This clause has to stand before the catch-all, which would turn the end of the program into
    // a mere fault of one step.
    throw;
  } catch (...) {
    // Also what is no standard exception: it must not run past the loop to the end of the program.
    throw rt::RuntimeFault(std::string(member) + ": the plug-in failed");
  }
}

void LateBoundPlugin::rec_state(int kind, bool on) { call("rec_state", {std::int32_t{kind}, on}); }
void LateBoundPlugin::rec_state(int kind, bool on, int position) {
  call("rec_state", {std::int32_t{kind}, on, std::int32_t{position}});
}

void LateBoundPlugin::Rec_MSG(const std::array<std::uint8_t, 272>& packet) {
  call("Rec_MSG", {std::vector<std::uint8_t>(packet.begin(), packet.end())});
}

// The name the plug-in is called by here is InitExit, not ExitGame.
void LateBoundPlugin::ExitGame(int code) { call("InitExit", {std::int32_t{code}}); }
void LateBoundPlugin::SetKeyDown(int key) { call("SetKeyDown", {std::int32_t{key}}); }
std::int16_t LateBoundPlugin::CheckSendBuff() { return numberOf(call("CheckSendBuff", {})); }

void LateBoundPlugin::GetSendBuff(PropOutput& o) {
  // The present fields go in as arguments, so the plug-in sees their old values. Argument 0, the
  // picture, is not read back. The others replace their fields after the call, and one left with
  // the wrong kind empties its field or sets the type to 0.
  rt::PluginArgs args{rt::Picture{}, o.text, o.bytes, std::int32_t{o.type}, o.geometry, o.style};
  call("GetSendBuff", args);
  o.text = out<std::string>(args, 1);
  o.bytes = out<std::vector<std::uint8_t>>(args, 2);
  o.type = numberOf(args[3]);
  o.geometry = out<std::vector<std::int32_t>>(args, 4);
  o.style = out<std::vector<std::int32_t>>(args, 5);
}

std::int16_t LateBoundPlugin::GetScoreInfo(PropScoreInfo& info) {
  // The lists go in already sized, one entry for each of the 4 seats and 2 times 4 for the texts,
  // but the plug-in may replace them, so every read below checks the length again.
  rt::PluginArgs args{std::vector<std::string>(4), std::vector<double>(4), std::vector<std::string>(8)};
  std::int16_t ready = numberOf(call("GetScoreInfo", args));
  auto lines = out<std::vector<std::string>>(args, 0);
  auto gold = out<std::vector<double>>(args, 1);
  auto texts = out<std::vector<std::string>>(args, 2);  // (kind, seat), kind after kind
  for (std::size_t s = 0; s < 4; ++s) {
    info.lines[s] = s < lines.size() ? lines[s] : std::string();
    info.gold[s] = s < gold.size() ? gold[s] : 0.0;
    // Kind 1 of seat 2 is read from 1 * 4 + 2 = 6; an entry past the end clears the text.
    for (std::size_t k = 0; k < 2; ++k) info.texts[s][k] = k * 4 + s < texts.size() ? texts[k * 4 + s] : std::string();
  }
  return ready;
}

void LateBoundPlugin::InitShowNext(bool show) { call("InitShowNext", {show}); }
void LateBoundPlugin::FixBuffPos() { call("FixBuffPos", {}); }

bool LateBoundPlugin::SetUserinfo(const std::string& nickname, const std::string& account, std::uint8_t seatBit,
                                  int position, bool credit, std::uint8_t sex, const std::string& title,
                                  const std::string& face) {
  return truthOf(call("SetUserinfo", {nickname, account, std::int32_t{seatBit}, std::int32_t{position}, credit,
                                      std::int32_t{sex}, title, face}));
}

void LateBoundPlugin::ClearUser(int position) { call("ClearUser", {std::int32_t{position}}); }
void LateBoundPlugin::Ainit(const std::string& file) { call("Ainit", {file}); }
void LateBoundPlugin::InitShowEnd() { call("InitShowEnd", {}); }

bool LateBoundPlugin::Initdll(const std::string& account, const std::string& credential, std::int32_t window,
                              int scaleMode, int initArg) {
  rt::PluginArgs args{account, credential, std::string("DLL"), window, std::string("newhxp"), object_.get()};
  // Arguments count by position: six stand before the gap of seven, so scaleMode lands at index 13
  // and initArg at 14. Another gap size would shift both.
  args.resize(args.size() + 7);  // the seven omitted arguments
  args.push_back(std::int32_t{scaleMode});
  args.push_back(std::int32_t{initArg});
  return truthOf(call("Initdll", args));
}

bool LateBoundPlugin::GetBaoInfo(ChestGeometry& g) {
  using Ints = std::vector<std::int32_t>;
  rt::PluginArgs args{Ints{}, Ints{}, Ints{}, Ints{}, Ints{}, rt::Picture{}, Ints{}, rt::Picture{}, Ints{}};
  // The tables of g are overwritten whatever the answer is, with 0 where the plug-in left nothing.
  bool inUse = truthOf(call("GetBaoInfo", args));
  fillTable(g.ChestSlots, out<Ints>(args, 0));
  fillTable(g.ChestCentre, out<Ints>(args, 1));
  fillTable(g.ChestSeatEnds, out<Ints>(args, 2));
  fillTable(g.ChestLabelAnchor, out<Ints>(args, 3));
  Ints timing = out<Ints>(args, 4);
  for (std::size_t i = 0; i < 2; ++i)
    g.ChestTiming[i] = i < timing.size() ? numberOf(timing[i]) : 0;
  g.ChestClosedPicture = out<rt::Picture>(args, 5);
  fillTable(g.ChestClosedSize, out<Ints>(args, 6));
  g.ChestOpenPicture = out<rt::Picture>(args, 7);
  fillTable(g.ChestOpenSize, out<Ints>(args, 8));
  return inUse;
}

void LateBoundPlugin::ShowGif(int which, bool on) { call("ShowGif", {std::int32_t{which}, on}); }
void LateBoundPlugin::setbankstate(int state) { call("setbankstate", {std::int32_t{state}}); }
void LateBoundPlugin::UpdataMyProp(bool on) { call("UpdataMyProp", {on}); }

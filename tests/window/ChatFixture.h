#pragma once
// A laid-out table with four named players (own seat bit 2; left 4, opposite 8, right 1), the
// chat line focused, and the chat commands the client queued read back.
#include <ostream>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "runtime/CodePage.h"

namespace chattest {

// A command the client queued, with its chat body.
struct Sent {
  int cmd, seat;
  std::int16_t v0, v1, v2, v3;
  std::string text;
  bool operator==(const Sent&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Sent& s) {
  return o << "{" << s.cmd << ", " << s.seat << ", " << s.v0 << ", " << s.v1 << ", " << s.v2 << ", " << s.v3
           << ", \"" << s.text << "\"}";
}

inline std::vector<Sent> TakeSent(Client& c) {
  std::vector<Sent> out;
  LinkState& l = c.link;
  while (l.SendRing.count() >= kPacketSize) {
    Packet272 p = l.SendRing.popPacket();
    auto word = [&](int at) {
      return static_cast<std::int16_t>((p[static_cast<std::size_t>(at)] << 8) | p[static_cast<std::size_t>(at + 1)]);
    };
    out.push_back({word(2), p[6], word(8), word(10), word(12), word(14), DecodeChatBody(p)});
  }
  return out;
}

struct ChatTable : inputtest::Table {
  explicit ChatTable(float scale = 1.0f) : inputtest::Table(scale) {
    const char* names[4] = {"我", "甲", "乙", "丙"};
    const std::uint8_t bits[4] = {2, 4, 8, 1};
    for (int i = 0; i <= 3; ++i) {
      c.table.PlayerInfos[static_cast<std::size_t>(i)].Nickname = names[i];
      c.table.Players[static_cast<std::size_t>(i)].SeatBit = bits[i];
      m.Tou(i).Visible = true;
    }
    m.Chat.Visible = true;
    m.SetFocus(&m.Chat);
  }
  rt::Input& input() { return t.v.rt.input; }
  rt::VirtualLoop& loop() { return t.loop(); }
  std::vector<Sent> sent() { return TakeSent(c); }
  // Types a whole line into the box (the box's own editing), then presses Enter.
  void enter(const std::string& line) {
    m.Chat.setText(line);
    caretToEnd();
    input().keyPress(m, 13);
  }
  void caretToEnd() { m.Chat.SelStart = static_cast<int>(rt::utf8Length(m.Chat.text())); }
  // A Backspace with the caret at `caret`: the key press, then the box deletes the character.
  void backspaceAt(int caret) {
    m.Chat.SelStart = caret;
    input().keyPress(m, 8);
    std::string t0 = m.Chat.text();
    std::size_t n = rt::utf8Length(t0);
    auto at = static_cast<std::size_t>(caret);
    m.Chat.setText(rt::utf8Sub(t0, 0, at - 1) + rt::utf8Sub(t0, at, n));
  }
  std::vector<std::string> log() { return c.Talk().Text1.items(); }
};

inline std::string prefixFor(const char* nick) { return std::string("你对") + nick + "说 ："; }

}  // namespace chattest

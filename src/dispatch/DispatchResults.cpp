// The end of a hand: each seat's result (9), the hands laid open (15) and the score tables
// (17), after the fourth of which the settlement report is written.
#include "state/Client.h"
#include "table/TileModel.h"
#include "wire/Protocol.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "wire/PacketFields.h"
#include "moves/HandReveal.h"
#include "runtime/CodePage.h"
#include "settlement/Suanfen.h"

namespace {

// CmdHandResult: the seat's amount, whether it was capped, and the percentage.
namespace result {
constexpr int Amount = 16;   // 8 bytes, signed little-endian
constexpr int Capped = 25;
constexpr int Percent = 26;
constexpr int Text = 27, TextEnd = 46;  // the hand's text when V1 = 1
}  // namespace result
// CmdScoreTable: rows 2 to 52 of the seat's score table, one byte each.
namespace scoreTable {
constexpr int Rows = 16;  // row 2
constexpr int FirstRow = 2, LastRow = 52;
}  // namespace scoreTable

// The text field as code-page text: a byte of 0x80 or more and the next form one character;
// any other byte, 0 included, is one character. A lead byte at the field's last byte takes the
// byte after it along.
std::string resultText(const Packet272& p) {
  std::string out;
  for (int i = result::Text; i <= result::TextEnd;) {
    std::uint8_t b = At(p, i);
    if (b >= 0x80) {
      std::string pair{static_cast<char>(b), static_cast<char>(At(p, i + 1))};
      out += rt::CodePage::fromAnsi(pair);
      i += 2;
    } else {
      out.push_back(static_cast<char>(b));
      i += 1;
    }
  }
  return out;
}

}  // namespace

void OnHandResult(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  l.HoldArmedA = -1;
  l.HoldArmedB = -1;
  l.HeldPacketA.fill(0);
  l.HeldPacketB.fill(0);
  l.HoldReadyCommand = -1;
  c.settle.ScoreBoardFill = 0;
  int k = RelativeSeat(c, rec.Seat & 15);
  // Kept to 32 bits, as the field is.
  auto amount = static_cast<std::int32_t>(static_cast<std::uint32_t>(LeInt64(l.Packet, result::Amount)));
  if (rec.V[1] == 0) amount = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(amount));
  c.table.Players[static_cast<std::size_t>(k)].ResultAmount = amount;
  c.settle.ResultPackets += 1;
  if (c.settle.ResultPackets == 4) c.settle.ResultPackets = 0;
  c.settle.ResultPercent = At(l.Packet, result::Percent);
  if (c.table.WealthMultiplier != 0) c.settle.SeatCapped[static_cast<std::size_t>(k)] = At(l.Packet, result::Capped);
  if (rec.V[1] == 1) c.settle.ResultText = resultText(l.Packet);
}

void OnRevealHand(Client& c, CommandRecord& rec) {
  rec.Seat &= 15;
  std::array<std::int16_t, 4> tiles = rec.V;
  RevealHands(c, rec.Seat, tiles);
}

void OnScoreTable(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  int k = RelativeSeat(c, rec.Seat & 15);
  auto& row = c.settle.ScoreTable[static_cast<std::size_t>(k)];
  row[0] = static_cast<std::int16_t>(static_cast<std::uint16_t>(rec.V[0] * 256 + rec.V[1]));
  row[1] = rec.V[3];
  c.settle.ScoreTablesReceived += 1;
  for (std::size_t r = scoreTable::FirstRow; r <= scoreTable::LastRow; ++r)
    row[r] = l.Packet[scoreTable::Rows + r - scoreTable::FirstRow];
  if (c.settle.ScoreTablesReceived < 4) return;
  c.settle.ScoreTablesReceived = 0;
  // With the plug-in loaded the report waits for its score information (the main tick's
  // plug-in step writes it); without one it is written now, and nothing is left waiting that a
  // plug-in started later would report a second time.
  if (c.items.PropState > 0 && c.items.PropObject) {
    c.settle.ResultDisplayDue = -1;
    c.settle.AfterRoundMode = 1;
    c.items.PropScore = {};
    c.items.PropObject->InitShowEnd();
    return;
  }
  c.settle.ResultDisplayDue = 0;
  Suanfen(c);
}

// The fast automatic mode's play of the own prompt.
#include "state/Client.h"
#include "wire/Codec.h"
#include "moves/ClaimSenders.h"
#include "moves/Choosers.h"
#include "moves/MoveHelpers.h"
#include "settlement/AutoPlay.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/TileModel.h"
#include "moves/OwnDiscard.h"

namespace {

int lastHandSlot(const PlayerRecord& own) { return own.HandStart + own.HandCount - 1; }

bool offered(const Client& c, int button) { return c.table.ClaimOffered[static_cast<std::size_t>(button)] == 2; }

bool open(const Client& c, bool acted) { return !IsSet(c.table.ClaimAnswered) && !acted; }

std::int16_t firstWildOrIndicatorSlot(const Client& c) {
  const PlayerRecord& own = c.table.Players[0];
  for (int i = own.HandStart; i <= lastHandSlot(own) && i < kSlots; ++i)
    if (i >= 0 && IsWildOrIndicator(c, own.Slots[static_cast<std::size_t>(i)].Tile)) return static_cast<std::int16_t>(i);
  return -1;
}

// 上台 with the first wild or indicator tile of the hand. Without a discard due it only closes
// the turn; without such a tile in the hand the turn is played as a plain one.
bool playShangTai(Client& c) {
  if (!MustDiscardCount(c.table.Players[0].HandCount)) return true;
  std::int16_t slot = firstWildOrIndicatorSlot(c);
  if (slot < 0) return false;
  MainForm& m = c.main();
  c.table.MustDiscard = 0;
  c.win.CountdownSeconds = c.win.TurnSeconds;
  m.Time_Img.Visible = false;
  m.Number.Visible = false;
  for (int i = 0; i <= 6; ++i) m.Operation(i).Visible = false;
  SendPassOnce(c);
  DiscardFromSlot(c, slot, 1);
  return true;
}

// The win; on another seat's discard the claimed tile stands up beside the hand first.
void takeWin(Client& c) {
  TableState& t = c.table;
  t.ClaimAnswered = -1;
  PlayOwnVoice(c, "09.wav");
  SetOwnStandingSize(c);
  const PlayerRecord& own = t.Players[0];
  int last = lastHandSlot(own);
  bool onDiscard = (own.HandCount - 2) % 3 != 0;
  if (onDiscard && t.LastDiscardImage >= 0 && last >= 0 && last < kSlots) {
    MainForm& m = c.main();
    rt::Image& claimed = m.MJ_Image(t.LastDiscardImage);
    claimed.Width = t.SideTileWidth[0];
    claimed.Height = t.SideTileHeight[0];
    claimed.Top = own.HandY;
    claimed.Left = m.MJ_Image(own.Slots[static_cast<std::size_t>(last)].Image).Left + t.SideTileWidth[0];
    ShowTile(c, t.LastDiscardImage, static_cast<std::int16_t>(PictureIndexOf(0, t.LastDiscardTile)));
  }
  SendWin(c);
}

// The first kong the chooser finds; false when it found none, so the turn goes on unanswered.
bool takeKong(Client& c) {
  c.table.ClaimAnswered = -1;
  PlayerRecord& own = c.table.Players[0];
  if (c.table.OfferedKongMask & 0x20) SortHand(c, 0, own.HandCount);
  std::uint32_t sentBefore = c.link.PacketsSent;
  ChooseKong(c);
  if (c.link.PacketsSent != sentBefore) return true;
  c.table.ClaimAnswered = 0;
  return false;
}

void discardBest(Client& c) {
  PlayerRecord& own = c.table.Players[0];
  int last = lastHandSlot(own);
  if (last < 0 || last >= kSlots) return;
  std::int16_t tile = own.Slots[static_cast<std::size_t>(last)].Tile;
  if (!IsSet(c.table.ShangTaiDone)) tile = ChooseDiscard(c);
  std::int16_t slot = static_cast<std::int16_t>(last);
  for (int i = own.HandStart; i <= last; ++i) {
    if ((own.Slots[static_cast<std::size_t>(i)].Tile & 0xFF) != tile) continue;
    slot = static_cast<std::int16_t>(i);
    break;
  }
  DiscardFromSlot(c, slot, 0);
}

}  // namespace

void AutoPlayTurn(Client& c) {
  bool acted = false;
  TableState& t = c.table;
  CloseClaimPrompt(c);
  if (open(c, acted) && offered(c, 5)) acted = playShangTai(c);
  if (open(c, acted) && offered(c, 3)) {
    if (c.settle.AiPassedWins > 4 || IsSet(c.table.ShangTaiDone)) {
      acted = true;
      takeWin(c);
    } else {
      ++c.settle.AiPassedWins;
    }
  }
  if (open(c, acted) && offered(c, 2)) acted = takeKong(c);
  if (open(c, acted) && offered(c, 1) && AdviseClaim(c, 2, static_cast<std::uint8_t>(t.LastDiscardTile))) {
    t.ClaimAnswered = -1;
    acted = true;
    PlayOwnVoice(c, "02.wav");
    SendPong(c, c.settle.AiClaimTile);
  }
  SendPassOnce(c);
  if (MustDiscardCount(t.Players[0].HandCount) && !acted) discardBest(c);
  ClearDubao(c);
}

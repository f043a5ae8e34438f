// The hand start (4), the wild and indicator tiles (14), the deal (1), the draws (5) and the
// discards (2).
#include <cmath>

#include "state/Client.h"
#include "wire/Protocol.h"
#include "window/frmExit.h"
#include "plugin/PluginCalls.h"
#include "wire/Codec.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "dispatch/DispatchProfiles.h"
#include "wire/PacketFields.h"
#include "table/SeatBubbles.h"
#include "moves/DealDraw.h"
#include "moves/DiscardDisplay.h"
#include "moves/Side.h"
#include "runtime/Vb.h"
#include "table/DiceRoll.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/TableClear.h"
#include "table/TileModel.h"
#include "table/WallBuild.h"
#include "table/WallIndicator.h"
#include "sound/Sound.h"

namespace {

// CmdHandStart: the dice-doubling option after the four dice in V0..V3.
namespace handStart {
constexpr int DiceDoubling = 18;
}  // namespace handStart
// CmdDeal: twelve tiles, each a big-endian 16-bit word, four for each pass.
namespace deal {
constexpr int Tiles = 16;
constexpr int TileCount = 12;
}  // namespace deal

bool onlooker(const Client& c) { return IsSet(c.win.OnlookerMode); }

// A held item packet goes out at the hand start once its trap has fired.
void sendHeld(Client& c, Packet272& held, std::int16_t armed) {
  // A command byte of 0 marks an empty slot. While the armed flag is set the packet stays held for
  // a later hand start.
  if (held[packet::Cmd] == 0 || IsSet(armed)) return;
  // The seat is filled in at sending time, from the seat bit the own player has now.
  held[packet::Seat] = c.table.Players[0].SeatBit;
  Packet272 out = held;
  SendRawPacket(c, out);
  // Frees the slot, so the next hand start does not send the same packet again.
  held[packet::Cmd] = 0;
}

void showOptions(Client& c, const CommandRecord& rec) {
  MainForm& m = c.main();
  LinkState& l = c.link;
  c.table.DiceDoubling = At(l.Packet, handStart::DiceDoubling);
  if (c.table.DiceDoubling != 0) {
    for (int i = 0; i < 3; ++i) m.lbfont(i).Visible = false;
    // The sum of the last two dice: 3 and 5 show 8.
    m.lblDifen.Caption = std::to_string(rec.V[2] + rec.V[3]);
    m.lblDifen.Visible = true;
    m.imgBeishu.Visible = true;
    for (int i = 0; i < 2; ++i) {
      int die = rec.V[static_cast<std::size_t>(2 + i)];
      // Only the faces 1 to 6 have a picture; another value keeps the die's last face.
      if (die >= 1 && die <= 6) SetPictureId(c, m.imgsezi(i), PictureId(c.table.pics.SmallDicePictureIds[static_cast<std::size_t>(die - 1)]));
      m.imgsezi(i).Visible = true;
    }
    return;
  }
  m.lblDifen.Visible = false;
  m.imgBeishu.Visible = false;
  m.imgsezi(0).Visible = false;
  m.imgsezi(1).Visible = false;
  for (int i = 0; i < 3; ++i) {
    m.lbfont(i).Visible = false;
    m.lbfont(i).ZOrder(0);
  }
}

// The standing face of a tile beside the table (view 4).
void showSpecialTile(Client& c, rt::Image& panel, std::int16_t tile) {
  // For a code that is no tile the id is -1: the panel keeps its former picture but is still made
  // visible below.
  SetPictureId(c, panel, TilePicture(c, 4, tile));
  panel.Visible = true;
}

// 上台 and 独暴 discards: the discarder's bubble with the action word, the voice, and the tile
// laid out beside the player.
void showShangTai(Client& c, int k, std::int16_t tile, int mark) {
  MainForm& m = c.main();
  TableState& t = c.table;
  double x = c.win.ScaleX, y = c.win.ScaleY;
  for (int i = 0; i <= 2; ++i) m.Speak(i).Visible = false;
  m.Words.Visible = false;
  // mark is 1 or 2 and picks the action word. Once seven tiles are laid out the word picture is no
  // longer changed.
  if (c.table.ShangTaiImages < 7) SetPictureId(c, m.Words, mark == 1 ? 506 : 507);
  // The own seat has no bubble. Seats 1 to 3 use bubbles 0 to 2, hence k - 1 here and in
  // BubbleSpeakIndex.
  if (k != 0) {
    rt::Image& b = m.Speak(k - 1);
    PlaceBubbleAt(c, b, SeatBubblePlace(c, k));
    b.Visible = true;
    b.ZOrder(0);
    m.Words.Visible = true;
    m.Words.ZOrder(0);
  }
  auto ks = static_cast<std::size_t>(k);
  std::string clip;
  if (mark == 1) {
    // The clip number follows the tiles this seat has laid out so far: the first is "01", the
    // second "012", the third "013".
    clip = c.table.ShangTaiCount[ks] == 0 ? "01" : "01" + std::to_string(c.table.ShangTaiCount[ks] + 1);
  } else {
    c.table.DubaoSeats[ks] = -1;
    clip = "00";
  }
  PlaySound(c, SeatVoiceFile(c, k, clip + ".wav"), 0);

  // The seats share seven images. A further discard of this kind still gets its voice and bubble,
  // but no tile is laid out and the counts stay.
  if (c.table.ShangTaiImages < 7) {
    int n = c.table.ShangTaiImages;
    // Images are created on first use and reused afterwards, since loading an existing index again
    // would fail.
    if (!m.img_ShangTai.exists(n)) m.img_ShangTai.Load(n);
    rt::Image& img = m.img_ShangTai(n);
    img.Visible = false;
    if (IsTileCode(tile)) SetPictureId(c, img, TilePicture(c, k, tile));
    img.Visible = true;
    double W = m.tableWidth(), H = m.tableHeight();
    auto& w = t.SideTileWidth;
    auto& h = t.SideTileHeight;
    int cs = c.table.ShangTaiCount[ks];
    const PlayerRecord& pl = t.Players[ks];
    if (k == 0) {
      // Entry 0 of the side sizes is borrowed for this one smaller tile and set to 48 by 78 again
      // before the hand is sorted.
      w[0] = static_cast<std::int16_t>(rt::roundHalfEven(36 * x));
      h[0] = static_cast<std::int16_t>(rt::roundHalfEven(50 * y));
      if (mark == 1) c.table.ShangTaiDone = -1;
      // The first tile is centred and each later one sits one width further right; the bottom edge
      // stays 18 scaled units below HandY.
      img.Move((W - w[0]) / 2 + w[0] * cs, pl.HandY + 18 * y - h[0], w[0], h[0]);
      w[0] = static_cast<std::int16_t>(rt::roundHalfEven(48 * x));
      h[0] = static_cast<std::int16_t>(rt::roundHalfEven(78 * y));
      SortHand(c, 0, static_cast<std::int16_t>(t.Players[0].HandCount - 1));
    } else if (k == 1 || k == 3) {
      // Side seats stack upwards: each tile rises by its height less 17 scaled units, so
      // neighbours overlap by that much, and shifts a little sideways.
      if (k == 1)
        img.Move(pl.HandX + 40 * x + 5 * cs - w[1], (H - h[1]) / 2 - (h[1] - 17 * y) * cs, w[1], h[1]);
      else
        img.Move(pl.HandX - w[3] - (5 * cs + 60) * x, (H - h[3]) / 2 - (h[3] - 17 * y) * cs, w[3], h[3]);
      img.ZOrder(0);
      if (cs < 8) {
        c.table.ShangTaiSlots[ks][static_cast<std::size_t>(cs)] = static_cast<std::int16_t>(n);
        // Brings the seat's tiles to the front from newest to oldest. The oldest, lowest on the
        // screen, ends on top, so each tile covers the lower edge of the one above it.
        for (int j = cs; j >= 0; --j) {
          int at = c.table.ShangTaiSlots[ks][static_cast<std::size_t>(j)];
          if (m.img_ShangTai.exists(at)) m.img_ShangTai(at).ZOrder(0);
        }
      }
    } else {
      img.ZOrder(1);
      img.Move((W - w[0]) / 2 + w[2] * cs, pl.HandY + w[2] + 20 * x, w[2], h[2]);
      if (cs < 8) c.table.ShangTaiSlots[ks][static_cast<std::size_t>(cs)] = static_cast<std::int16_t>(n);
    }
    // Raised only after placing, because the position, the slot and the clip above use the count
    // before this tile.
    c.table.ShangTaiCount[ks] += 1;
    c.table.ShangTaiImages += 1;
  }
  // Stands outside the image block, so for mark 2 the flag is set even when no image was left for
  // the tile.
  if (mark == 2 && k == 0) c.table.ShangTaiDone = -1;
  t.BubbleShown = -1;
  c.table.BubbleTicks = 0;
  if (k != 0) c.table.BubbleSpeakIndex = static_cast<std::int16_t>(k - 1);
}

// The notices of the coming start (the countdown and the call to continue) have served once
// the hand starts: a system line that holds only one of them is emptied, other lines stay.
void dropStartNotice(MainForm& m) {
  for (int i = 0; i <= 1; ++i) {
    rt::ListBox& line = m.Sysmsg(i);
    // A line with two entries is left alone even if one of them is a start notice.
    if (line.ListCount() != 1) continue;
    if (line.List(0) == "游戏将在15秒内开始" || line.List(0) == "请点击【继续】按钮继续游戏！") line.Clear();
  }
}

}  // namespace

// rec.Seat is the dealer's seat bit and V0 to V3 are the four dice. The handler releases held
// packets, resets the flags of the last hand, clears and rebuilds the table, then fixes the dealer
// and both ends of the wall.
void OnHandStart(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  TableState& t = c.table;
  MainForm& m = c.main();
  // Both packets are tested before HoldArmedA is reset; with the reset first, a packet still held
  // by that flag would go out at once.
  sendHeld(c, l.HeldPacketA, l.HoldArmedA);
  sendHeld(c, l.HeldPacketB, l.HoldArmedB);
  l.HoldArmedA = 0;
  l.HoldReadyCommand = 0;
  c.table.HandStarted = 1;
  c.table.RandomSeatMode = 0;
  // Lets OnPlayerLeft reset the plug-in once for this hand; that handler clears the flag again.
  l.PropRoundResetDue = -1;
  if (c.items.PropState > 0) ClearPropShow(c);
  if (c.frmExit.isLoaded() && c.frmExit().Visible) c.frmExit.Unload();
  c.table.TableBroken = 0;
  dropStartNotice(m);
  if (onlooker(c)) {
    ResetTableForNextHand(c);
    c.win.FirstHandReady = -1;
  }
  c.table.BlinkOn = -1;
  c.table.BlinkTicks = 0;
  c.table.HandInProgress = -1;
  for (int p = 0; p < 4; ++p) m.OK(p).Visible = false;
  c.table.HandNumber += 1;
  c.settle.ScoreBoardFill = -1;
  // The old table goes before the new wall is built, and the dealer flag and wall ends are set
  // only after both.
  ClearTable(c);
  BuildWall(c);

  for (int k = 0; k < 4; ++k) {
    // If no seat carries this bit, no dice roll and the wall ends keep their values.
    if (t.Players[static_cast<std::size_t>(k)].SeatBit != rec.Seat) continue;
    t.Players[static_cast<std::size_t>(k)].IsDealer = -1;
    for (std::size_t i = 0; i < 4; ++i) c.table.HandDice[i] = rec.V[i];
    RollDice(c, c.table.HandDice, 2);
    int v0 = rec.V[0], v1 = rec.V[1];
    // The wall side counted from the first two dice. For k = 0 and dice 3 and 4 this is (13 - 7) %
    // 4 = 2. The added 4 keeps the result in 0 to 3 if the dice exceed k + 13.
    int side = (((k + 13 - v0 - v1) % 4) + 4) % 4;
    // A side has 17 stacks of two tiles, hence the factor 2. With dice 3, 4, 2, 5 and side 2: (3 +
    // 34 + 4 + 2 + 5) * 2 = 96.
    t.WallFront = WallPlace((v0 + side * 17 + v1 + rec.V[2] + rec.V[3]) * 2);
    // On a ring of 136 places, 134 ahead is two behind: front 96 gives back 94.
    t.WallBack = WallPlace(t.WallFront + 134);
    break;
  }
  c.win.ChallengeOffersToMe = 0;
  c.win.ChallengeLevel = {};
  c.table.KickFlag = {};
  showOptions(c, rec);
  if (c.table.WealthMultiplier != 0) {
    c.table.WealthText = m.lbwealth.Caption;
    m.Imgwealth.Visible = true;
    m.lbwealth.Visible = true;
  } else {
    m.Imgwealth.Visible = false;
    m.lbwealth.Visible = false;
  }
  m.ZhiNan.Visible = true;
  m.Host.Visible = true;
  m.Zhuang.Visible = true;
  m.Zhuang.ZOrder(0);
  // Counts discards by suit and rank; OnDiscard adds to it during the hand.
  c.table.SeenTiles = {};
  HideClaimButtons(c);
  // Any value but 0 lets OnDraw list draws once the set is declared; the dealer starts with 2, the
  // others with 1.
  c.table.SpecialKongWindow = IsSet(t.Players[0].IsDealer) ? 2 : 1;
}

void OnWildTile(Client& c, CommandRecord& rec) {
  TableState& t = c.table;
  MainForm& m = c.main();
  c.table.HandDice[0] = rec.V[0];
  c.table.HandDice[1] = rec.V[1];
  // Each pip stands for a stack of two tiles, so dice 3 and 4 count 14 places.
  int twice = 2 * (rec.V[0] + rec.V[1]);
  // 138 is a full ring of 136 plus 2, which keeps the argument positive. With WallBack 94 and 14
  // places it is 218, place 82 on the ring.
  t.IndicatorPos = WallPlace(t.WallBack - twice + 138);
  RollDice(c, c.table.HandDice, 1);
  t.WildTile = rec.V[2];
  t.IndicatorTile = rec.V[3];
  // A code that is no tile has no face to show on the wall or beside the table.
  if (IsTileCode(rec.V[3])) ShowIndicator(c, t.IndicatorPos);
  showSpecialTile(c, m.HXP_Image, rec.V[3]);
  showSpecialTile(c, m.HX_Image, rec.V[2]);
  // 135 ahead is one place behind the indicator on the ring.
  t.WallTailPos = WallPlace(t.IndicatorPos + 135);
  // Each side holds 34 places: 94 and 82 both lie on side 2, so one shift covers all the tiles.
  int b = t.WallBack / 34, s = t.IndicatorPos / 34;
  if (b == s) {
    ShiftWallTiles(c, static_cast<std::int16_t>(b), static_cast<std::int16_t>(twice), WallPlace(t.WallBack + 1));
  } else {
    // The tiles span two sides. With WallBack 70 and 14 places the indicator is at 58: n = 71 % 34
    // + 1 = 4 tiles (71 to 68) belong to side 2, and the other 10 start at 67, the last place of
    // side 1.
    int n = (t.WallBack + 1) % 34 + 1;
    ShiftWallTiles(c, static_cast<std::int16_t>(b), static_cast<std::int16_t>(n), WallPlace(t.WallBack + 1));
    ShiftWallTiles(c, static_cast<std::int16_t>(s), static_cast<std::int16_t>(twice - n),
                   static_cast<std::int16_t>(34 * (s + 1) - 1));
  }
}

void OnDeal(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  for (int i = 0; i <= 2; ++i) {
    m.operZ(i).Visible = false;
    m.operZ(i).Enabled = false;
  }
  c.table.CentreTakenByKong = 0;
  std::array<std::int16_t, deal::TileCount> tiles{};
  for (std::size_t i = 0; i < tiles.size(); ++i)
    tiles[i] = static_cast<std::int16_t>(l.Packet[deal::Tiles + 2 * i] << 8 | l.Packet[deal::Tiles + 2 * i + 1]);
  // V1 is the number of tiles for each player: 12 gives last = 2, so three passes, and 0 gives -1,
  // so none. It must be read before the loop, which overwrites rec.V with tiles.
  int last = static_cast<int>(rt::roundHalfEven(rec.V[1] / 4.0 - 1));
  // The packet lists twelve tiles: three passes at most.
  if (last > 2) last = 2;
  std::uint8_t ownIndex = FlagToIndex(c.table.Players[0].SeatBit);
  for (int i = 0; i <= last; ++i) {
    for (std::size_t v = 0; v < 4; ++v) rec.V[v] = tiles[static_cast<std::size_t>(4 * i) + v];
    for (int j = 0; j < 4; ++j) {
      // Every pass starts at the own seat and goes round: own index 2 deals to 2, 3, 0, 1.
      std::uint8_t seat = IndexToFlag(static_cast<std::uint8_t>((ownIndex + j) % 4));
      if (IsSet(c.win.SoundOn)) {
        PlaySound(c, c.win.SoundPaths[3], 0);
        SetSoundVolume(c, 3000);
      }
      // A fresh copy for each seat, so nothing a call does to its values reaches the next seat.
      std::array<std::int16_t, 4> values = rec.V;
      if (onlooker(c))
        WatchAddTiles(c, seat, 4, values);
      else
        DealTiles(c, seat, 4, values);
    }
  }
  c.table.ChanThisHand = 0;
  c.table.ChanPending = 0;
}

void OnDraw(Client& c, CommandRecord& rec) {
  std::array<std::int16_t, 4> values = rec.V;
  if (onlooker(c)) {
    WatchAddTiles(c, rec.Seat, 1, values);
    return;
  }
  // Decided before the tile is dealt, from the flags as they stood when the draw arrived.
  bool listed = c.table.SpecialKongWindow != 0 && c.table.SpecialKongDeclared == 1 && rec.Seat == c.table.Players[0].SeatBit;
  // A draw the hand refuses (a fault) is not listed either.
  DealTiles(c, rec.Seat, 1, values);
  // The list holds four tiles; a fifth draw after the set is not recorded.
  if (listed && c.table.SpecialKongDraws[0] + 1u < c.table.SpecialKongDraws.size()) {
    // Element 0 holds the count and the tiles follow from element 1, so the count goes up first
    // and then serves as the index.
    c.table.SpecialKongDraws[0] += 1;
    c.table.SpecialKongDraws[c.table.SpecialKongDraws[0]] = static_cast<std::uint8_t>(rec.V[3]);
  }
}

void OnDiscard(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  if (IsSet(c.win.SoundOn)) {
    PlaySound(c, c.win.SoundPaths[2], 0);
    SetSoundVolume(c, 3000);
  }
  rec.Seat &= 15;
  // A watcher's discard ends here: the flags and the SeenTiles counts below are kept for a player
  // only.
  if (onlooker(c)) {
    WatchShowDiscard(c, rec.Seat, rec.V[3]);
    return;
  }
  // A low byte of 3 in the first value sets both flags; OnDeal clears them for the next hand.
  if (At(l.Packet, packet::ValueLow(0)) == 3) {
    c.table.ChanThisHand = -1;
    c.table.ChanPending = -1;
  }
  ShowDiscard(c, rec.Seat, rec.V[3]);
  int k = RelativeSeat(c, rec.Seat);
  if (rec.V[1] == 1 || rec.V[1] == 2) showShangTai(c, k, rec.V[3], rec.V[1]);
  // The code must be a tile before suit and rank can index the table; rank 1 goes to column 0.
  if (IsTileCode(rec.V[3])) c.table.SeenTiles[static_cast<std::size_t>(SuitIndex(rec.V[3]))][static_cast<std::size_t>(Rank(rec.V[3]) - 1)] += 1;
}

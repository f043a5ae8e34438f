/*
 * Resets the table's controls and per-hand state, and empties the seat of a player who has gone.
 * ClearTable hides the hand's controls, sets the lying-tile sizes, lays out the 136 images and
 * then writes the anchors. The sizes must come before layWall, which takes both the image size and
 * the stack spacing from them. ClearSeatPanel builds on ForgetSeatPlayer, while HideClaimButtons
 * stands alone.
 */
#include "table/TableClear.h"

#include "state/Client.h"
#include "table/PictureTables.h"
#include "table/SeatBubbles.h"
#include "table/TileModel.h"
#include "runtime/Vb.h"

namespace {

// Upper tile of stack 0 of each side (a wall tile has the size of a lying tile).
constexpr int kStack0Left[4] = {809, 164, 236, 748};
constexpr int kStack0Top[4] = {476, 476, 192, 192};

// Hand and discard anchors by relative seat, design pixels.
constexpr int kHandX[4] = {19, 153, 842, 952};
constexpr int kHandY[4] = {564, 192, 122, 560};
constexpr int kRiverX[4] = {358, 287, 635, 758};
constexpr int kRiverY[4] = {438, 238, 238, 438};

rt::Image& tile(Client& c, int i) { return c.main().MJ_Image(i); }

// A stack is two images, the even index on top and the next one below. The lower tile is placed
// from where the upper one stands now, so the upper has to be moved first.
void placeLowerTile(Client& c, int side, int upper) {
  rt::Image& u = tile(c, upper);
  tile(c, upper + 1).Move(u.Left, u.Top + kWallLayerOffsets[side] * static_cast<double>(c.win.ScaleY));
}

void placeStack0(Client& c, int side) {
  // Each side owns 34 images, 17 stacks of two: side 2 starts at image 68, and its stack 3 is
  // images 74 and 75.
  int upper = 34 * side;
  tile(c, upper).Move(kStack0Left[side] * static_cast<double>(c.win.ScaleX),
                      kStack0Top[side] * static_cast<double>(c.win.ScaleY));
  placeLowerTile(c, side, upper);
}

// Stack k of a side from stack k - 1: bottom leftwards and top rightwards by one tile width,
// the left side upwards and the right side downwards in small steps.
void placeStack(Client& c, int side, int k) {
  double sx = c.win.ScaleX, sy = c.win.ScaleY;
  int upper = 34 * side + 2 * k;
  // Reads the place of the stack just laid, so stacks must be placed in rising order from k = 1,
  // after placeStack0 has set the first.
  const rt::Image& before = tile(c, upper - 2);
  double w = c.table.SideTileWidth[side];
  double left = before.Left, top = before.Top;
  switch (side) {
    case 0: left -= w; break;
    // At scale 1 stack 1 of the left side stands at 168, 461, a step from stack 0 at 164, 476.
    case 1: left += 4 * sx; top -= 15 * sy; break;
    case 2: left += w; break;
    default: left += 4 * sx; top += 15 * sy; break;
  }
  tile(c, upper).Move(left, top);
  placeLowerTile(c, side, upper);
}

// ZOrder 0 lifts an image above its siblings and 1 sends it beneath them, so in layWall the order
// of the calls is the result and a later call overrides an earlier one.
void front(Client& c, int i) { tile(c, i).ZOrder(0); }
void back(Client& c, int i) { tile(c, i).ZOrder(1); }

// Places the 136 images and gives them the overlap order of the wall: the stacks nearer the
// viewer cover those behind them.
void layWall(Client& c) {
  for (int side = 0; side < 4; ++side)
    for (int i = 34 * side; i < 34 * side + 34; ++i) {
      tile(c, i).Width = c.table.SideTileWidth[side];
      tile(c, i).Height = c.table.SideTileHeight[side];
    }
  for (int side = 0; side < 4; ++side) placeStack0(c, side);
  front(c, 102);
  for (int k = 1; k <= 16; ++k) {
    placeStack(c, 0, k);
    front(c, 2 * k);
    // The upper tile goes to the front and the lower one to the back, so the upper covers it: k =
    // 1 raises image 2 and sinks image 3.
    back(c, 2 * k + 1);
    placeStack(c, 1, k);
    placeStack(c, 2, k);
    front(c, 68 + 2 * k);
    back(c, 69 + 2 * k);
    placeStack(c, 3, k);
    // Lower tile first, then the upper over it. Each right-side stack lies further down the table
    // than the last and so ends up covering it.
    front(c, 103 + 2 * k);
    front(c, 102 + 2 * k);
  }
  // The bottom side's first stacks meet the end of the right side (809, 476 against 812, 432 at
  // scale 1), so they are raised once that side is finished.
  front(c, 0);
  front(c, 2);
  // The left side was laid from its near end upwards, so it is raised in reverse, from images 67
  // and 66 of stack 16 to 35 and 34 of stack 0, which ends in front.
  for (int k = 0; k <= 16; ++k) {
    front(c, 67 - 2 * k);
    front(c, 66 - 2 * k);
  }
  // The loop over k sinks the top side's lower tiles from 71 on; 69, in stack 0, gets its turn
  // only here.
  back(c, 69);
  back(c, 71);
}

void writeAnchors(Client& c) {
  double sx = c.win.ScaleX, sy = c.win.ScaleY;
  auto& players = c.table.Players;
  for (int p = 0; p < 4; ++p) {
    players[p].HandX = rt::toInt16(kHandX[p] * sx);
    players[p].HandY = rt::toInt16(kHandY[p] * sy);
  }
  for (int p = 0; p < 4; ++p) {
    players[p].RiverX = rt::toInt16(kRiverX[p] * sx);
    players[p].RiverY = rt::toInt16(kRiverY[p] * sy);
    // The row position starts on the river anchor and has to be reset with it, or it would keep
    // its earlier value.
    players[p].RiverRowX = players[p].RiverX;
    players[p].RiverRowY = players[p].RiverY;
  }
}

// The claim bubbles of the other seats: left, top seat at its avatar, right.
void placeClaimBubbles(Client& c) {
  MainForm& m = c.main();
  for (int p = 1; p <= 3; ++p) {
    // The place depends on the right bubble's present width and the opposite avatar's present
    // position.
    TablePlace at = PlayerViewBubblePlace(c, p);
    m.Speak(p - 1).Move(at.left, at.top);
  }
}

void hideHandMarkers(Client& c) {
  MainForm& m = c.main();
  for (int i = 0; i < kWallSize; ++i) m.MJ_Image(i).Visible = false;
  m.Time_Img.Visible = false;
  m.Number.Visible = false;
  for (int i = 0; i <= 6; ++i) m.Operation(i).Visible = false;
  m.ZhiNan.Visible = false;
  m.Host.Visible = false;
  m.Zhuang.Visible = false;
  for (int i = 0; i <= 2; ++i) {
    m.Speak(i).Visible = false;
    m.Words.Visible = false;
  }
  placeClaimBubbles(c);
  for (int i = 0; i <= 5; ++i) m.Chi(i).Visible = false;
  for (int i = 0; i <= 4; ++i) m.Gang(i).Visible = false;
  HideFormNamed(c, "Talk");
}

void clearSideContests(Client& c) {
  c.table.DubaoSelect = 0;
  c.table.DubaoSeats = {};
  // This also zeroes entry 0, the count MayDiscard loops to.
  c.table.DubaoTiles = {};
  c.table.ShangTaiDone = 0;
  c.table.ShangTaiImages = {};
  c.table.ShangTaiCount = {};
}

void hideOptionMarkers(Client& c) {
  MainForm& m = c.main();
  m.lblDifen.Caption = "1";
  m.lblDifen.Visible = false;
  m.imgsezi(0).Visible = false;
  m.imgsezi(1).Visible = false;
  m.imgBeishu.Visible = false;
  for (int i = 0; i <= 2; ++i) m.lbfont(i).Visible = false;
  // A multiplier other than 0 keeps the wealth marker and its caption as they stand.
  if (c.table.WealthMultiplier != 0) return;
  m.lbwealth.Caption = "1";
  m.lbwealth.Visible = false;
  m.Imgwealth.Visible = false;
}

}  // namespace

// StandingTilePlace and MeldTilePlace step by these same fields, so a call here also shifts the
// places they return.
void SetDiscardTileSizes(Client& c) {
  for (int p = 0; p < 4; ++p) {
    c.table.SideTileWidth[p] = rt::toInt16(kLyingTileWidths[p] * static_cast<double>(c.win.ScaleX));
    c.table.SideTileHeight[p] = rt::toInt16(kLyingTileHeights[p] * static_cast<double>(c.win.ScaleY));
  }
}

void HideFormNamed(Client& c, const char* name) {
  for (rt::Form* f : c.rt.forms.all())
    if (f->Name == name) f->Hide();
}

void ClearTable(Client& c) {
  MainForm& m = c.main();
  hideHandMarkers(c);
  SetDiscardTileSizes(c);
  layWall(c);
  writeAnchors(c);
  // Only Tile is zeroed; each slot's Image and the hand's start and count keep their values.
  for (PlayerRecord& p : c.table.Players)
    for (HandSlot& s : p.Slots) s.Tile = 0;
  HideFormNamed(c, "huifu");
  c.settle.LeaveAfterRound = 0;
  c.settle.AfterRoundMode = 0;
  c.settle.RoundWasDrawn = 0;
  c.items.ChestDisplayCleared = 0;
  m.Bank.Visible = true;
  // Comes after layWall, whose calls to front would otherwise leave wall images above it.
  m.Bank.ZOrder(0);
  clearSideContests(c);
  for (int i = 0; i <= 7; ++i) m.img_ShangTai(i).Visible = false;
  for (int i = 0; i <= 3; ++i) m.imgTing(i).Visible = false;
  c.settle.AiPassedWins = 0;
  hideOptionMarkers(c);
  c.table.SpecialKongDeclared = 0;
  c.table.SpecialKongDraws = {};
}

// k must be a relative seat from 0 to 3, as it indexes the controls and both seat records
// directly.
void ForgetSeatPlayer(Client& c, int k) {
  MainForm& m = c.main();
  m.OK(k).Visible = false;
  m.Tou(k).clearPicture();
  c.table.Players[static_cast<std::size_t>(k)].Account.clear();
  PlayerInfoRecord& info = c.table.PlayerInfos[static_cast<std::size_t>(k)];
  info.Nickname.clear();
  info.Face.clear();
  info.Region.clear();
  info.LevelTitle.clear();
  info.Sex = 0;
  info.Points = info.Credit = 0;
  info.Figure104 = info.Figure128 = info.Figure136 = info.Figure144 = 0;
  info.Logins = info.Disconnects = info.Wins = info.Losses = 0;
}

void HideClaimButtons(Client& c) {
  MainForm& m = c.main();
  for (int i = 0; i <= 6; ++i) {
    rt::Image& b = m.Operation(i);
    b.Enabled = false;
    b.Visible = false;
    // The picture table has three entries per button and the first is the one loaded, so button 4
    // takes entry 12. Buttons 5 and 6 keep the picture they have.
    if (i <= 4) LoadGifPicture(c, PictureId(c.table.pics.ClaimPictureIds[static_cast<std::size_t>(3 * i)]), "GIF", b);
  }
}

void ClearSeatPanel(Client& c, int k) {
  MainForm& m = c.main();
  ForgetSeatPlayer(c, k);
  m.Nid(k).Caption.clear();
  m.Cash(k).Caption.clear();
  m.Level(k).Caption.clear();
  c.table.PlayerInfos[static_cast<std::size_t>(k)].Coins = 0;
}

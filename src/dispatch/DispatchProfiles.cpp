// The seat names (3), the profiles (20) and the ready marks (23): who sits where, their panels
// and the seat draw once the seating is complete.
#include "dispatch/DispatchProfiles.h"

#include "state/Client.h"
#include "wire/Protocol.h"
#include "settlement/HeroForm.h"
#include "settlement/ScoreForm.h"
#include "plugin/PluginCalls.h"
#include "wire/Codec.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "wire/PacketFields.h"
#include "runtime/Vb.h"
#include "table/HandResets.h"
#include "table/PictureTables.h"
#include "table/SharedHelpers.h"
#include "table/SeatDraw.h"
#include "table/TableClear.h"
#include "table/TileModel.h"
#include "window/HallWindow.h"
#include "table/WebPanels.h"

namespace {

// CmdPlayerProfile: the profile block (16..233, read field by field in DecodePlayerInfo) and
// the table's options after it. Texts run from a field's first to its last byte, or for a
// count of bytes; numbers are little-endian, 8 bytes unsigned or 4 bytes signed.
namespace profile {
constexpr int Nickname = 16, NicknameEnd = 47;      // mixed text
constexpr int Face = 48, FaceLength = 16;           // single-byte text; empty is "m1"
constexpr int Sex = 64;
constexpr int Region = 72, RegionEnd = 79;          // double-byte text
constexpr int Points = 80, Credit = 88, Coins = 96, Figure104 = 104;  // 8 bytes each
constexpr int LevelTitle = 112, LevelTitleEnd = 127;  // double-byte text
constexpr int Figure128 = 128, Figure136 = 136, Figure144 = 144;     // 8 bytes each
constexpr int Logins = 152, Disconnects = 156, Wins = 160, Losses = 164;  // 4 bytes each
constexpr int Account = 168;        // single-byte text
constexpr int AccountLength = 16;
constexpr int Title = 184, TitleEnd = 207;          // double-byte text
constexpr int Ready = 208;          // 1: the ready mark shows
constexpr int VoiceDialect = 210, VoiceKind = 218, VoiceLength = 8;  // single-byte text
constexpr int UserId = 226;         // 8 bytes
constexpr int Wealth = 234;         // 4 bytes little-endian: the wealth multiplier
constexpr int DoublingCaption = 238;  // not 0: the dice-doubling caption shows
constexpr int NoPlugin = 255;       // not 0: no item plug-in at this table
}  // namespace profile
// CmdPlayerReady: the account of the player who is ready, single-byte text.
namespace playerReady {
constexpr int Account = 16;
constexpr int AccountLength = 16;
}  // namespace playerReady

void callSetUserinfo(Client& c, int p) {
  ItemsState& it = c.items;
  if (!it.PropObject) return;
  const PlayerInfoRecord& info = c.table.PlayerInfos[static_cast<std::size_t>(p)];
  const PlayerRecord& player = c.table.Players[static_cast<std::size_t>(p)];
  // Before the seats are known the bit is 0; the plug-in then gets the bit that belongs to the
  // relative position.
  std::uint8_t bit = player.SeatBit != 0 ? player.SeatBit : IndexToFlag(static_cast<std::uint8_t>(p));
  bool ok = it.PropObject->SetUserinfo(info.Nickname, player.Account, bit, p, info.Credit != 0, info.Sex,
                                       info.Title, info.Face);
  if (ok) return;
  ExitGameDll(c, 0);
  // -1 lasts: code that needs the plug-in tests for a value above 0, and OnPlayerProfile loads it
  // only at 0, so a plug-in that refused a player is not started again from there.
  it.PropState = -1;
}

// Hides the avatar where the plug-in draws the player instead.
void hideAvatar(Client& c, int p) {
  rt::Image& tou = c.main().Tou(p);
  tou.Visible = false;
  tou.Enabled = false;
}

// When the hand has started once and the three other ready marks show, the table is reset for
// the next hand.
void allReadyCheck(Client& c) {
  MainForm& m = c.main();
  if (c.table.HandStarted <= 0) return;
  // One missing mark is enough to wait; the own mark is not asked for.
  for (int p = 1; p <= 3; ++p)
    if (!m.OK(p).Visible) return;
  SetPictureId(c, m.AnNiu(2), PictureId(c.table.pics.ButtonPictureIds[6]));
  c.win.ButtonLatch[2] = -1;
  ResetTableForNextHand(c);
  // Tells OnPlayerProfile that the table is already reset, so its own reset and start notice are
  // skipped.
  c.win.FirstHandReady = -1;
}

void showPanel(Client& c, int p) {
  MainForm& m = c.main();
  const PlayerInfoRecord& info = c.table.PlayerInfos[static_cast<std::size_t>(p)];
  int a = AvatarIndex(info.Face);
  int avatar = PictureId(c.table.pics.AvatarPictureIds[static_cast<std::size_t>(a)]);
  // The score form keeps the avatar index as text in the tag, and BoardPlayers below stores the
  // same text.
  c.Score().Tou(p).Tag = std::to_string(a);
  SetPictureId(c, m.Tou(p), avatar);
  SetPictureId(c, c.Hero().Tou(p), avatar);
  // The title in brackets before the name, empty brackets when the player has none.
  m.Nid(p).Caption = "[" + info.Title + "] " + info.Nickname;
  m.Cash(p).Caption = rt::numberText(info.Coins) + "金币";
  m.Level(p).Caption = info.LevelTitle;
  c.Hero().ID(p).Caption = info.Nickname;
  c.table.BoardPlayers[static_cast<std::size_t>(p)] = {info.Nickname, std::to_string(a)};
}

void tableOptions(Client& c, int p) {
  MainForm& m = c.main();
  const Packet272& pk = c.link.Packet;
  c.table.WealthMultiplier = LeInt32(pk, profile::Wealth);
  m.lbfont(0).Visible = At(pk, profile::DoublingCaption) != 0;
  // A multiplier of 0 means no wealth rule: the figure is hidden and the seat's wealth entry stays
  // untouched.
  if (c.table.WealthMultiplier == 0) {
    m.Imgwealth.Visible = false;
    m.lbwealth.Visible = false;
    return;
  }
  m.lbfont(1).Visible = true;
  m.lbfont(2).Visible = true;
  // Stored first, so this seat's wealth is in place when the figure is worked out.
  c.table.SeatWealth[static_cast<std::size_t>(p)] = c.table.WealthMultiplier;
  ShowWealthFigure(c);
}

// Each man and each woman gets one of four voice kinds, different within the same sex.
void voiceDraw(Client& c) {
  // Seeded from the time of day, so the voices differ from one seating to another.
  c.rt.random.Randomize(c.rt.loop.secondsOfDay());
  c.table.MaleVoiceTaken = {};
  c.table.FemaleVoiceTaken = {};
  static const char* kKinds[] = {"10", "20", "30", "40"};
  for (auto& info : c.table.PlayerInfos) {
    int s = info.Sex;
    if (s == 0 || s == 1) {
      // Each sex has its own list of taken kinds, so a man and a woman may share a kind.
      auto& pool = s == 1 ? c.table.MaleVoiceTaken : c.table.FemaleVoiceTaken;
      auto r = static_cast<int>(c.rt.random.Rnd() * 4) & 3;
      // A kind already taken is replaced by the lowest free one: if 2 is drawn twice, the second
      // player gets 0 while that is free, which is kind "10".
      if (pool[static_cast<std::size_t>(r)] != 0)
        for (int k = 0; k < 4; ++k)
          if (pool[static_cast<std::size_t>(k)] == 0) {
            r = k;
            break;
          }
      pool[static_cast<std::size_t>(r)] = -1;
      info.VoiceDialect = "27";
      info.VoiceKind = kKinds[r];
    }
    // Set for each record, even where the sex is neither 0 nor 1; such a record keeps the dialect
    // and kind from its profile.
    info.VoiceByte = s != 0 ? 3 : 2;
  }
}

void endShuffleDisplay(Client& c) {
  MainForm& m = c.main();
  // Any one sign of a shuffle is enough to clear them all; the panel is hidden in either case.
  if (IsSet(c.table.ShufflePending) || m.TimerShuffle.enabled() || m.LblShuffle.Visible) {
    m.TimerShuffle.setEnabled(false);
    m.LblShuffle.Visible = false;
    m.ImgShuffle.Visible = false;
    c.table.ShufflePending = 0;
    c.table.ShuffleRunning = 0;
  }
  HideShufflePanel(c);
}

void seatDraw(Client& c) {
  // Runs once four profiles have been counted after the names. It is called at every exit of
  // OnPlayerProfile that follows the count, because the fourth profile can take any of those
  // paths.
  if (!IsSet(c.table.ProfilesPending) || c.table.NamesReceived != 4) return;
  // Clearing the flag and moving the count past 4 keeps later profiles from starting the draw
  // again.
  c.table.ProfilesPending = 0;
  c.table.NamesReceived = 5;
  PlaySeatDraw(c, FlagToIndex(c.table.Players[0].SeatBit));
  ShowCompass(c);
  c.win.ButtonLatch[5] = 0;
  c.win.ButtonLatch[6] = 0;
  // Must follow the decoding of the profiles, since it replaces the voice texts read from the
  // packets.
  voiceDraw(c);
}

// The position of a profile; -1 when the profile names no position it may fill.
int profilePosition(Client& c, std::uint8_t seat) {
  MainForm& m = c.main();
  // 15 is no single seat bit; it stands for the own position before seats are given out.
  if (seat == 15) {
    c.win.ButtonLatch[2] = 0;
    return 0;
  }
  // A single bit names a real seat, turned into a position relative to the own seat.
  if (seat == 1 || seat == 2 || seat == 4 || seat == 8) return RelativeSeat(c, seat);
  if (seat != 0) return -1;
  // Seat 0 is a player without a seat yet: the first one goes to position 1, later ones to the
  // first panel whose name is empty. With no empty panel the result is -1 and the profile is
  // dropped.
  int p = -1;
  if (c.table.OthersPresent < 1) p = 1;
  for (int k = 1; k <= 3 && p < 0; ++k)
    if (m.Nid(k).Caption.empty()) p = k;
  if (p < 0) return -1;
  c.table.OthersPresent += 1;
  // The table has just become full before any hand: the window is restored and brought forward so
  // the player sees the start.
  if (c.table.OthersPresent == 3 && c.table.HandStarted == 0) {
    m.setWindowState(0);
    MinimizeHallWindow(c);
    m.bringToTop();
  }
  return p;
}

// A later profile of the own seat: the plug-in's copy and the wealth figure only.
void refreshOwnProfile(Client& c) {
  MainForm& m = c.main();
  LinkState& l = c.link;
  // The plug-in takes over the drawing only for a player who has coins.
  if (c.table.PlayerInfos[0].Coins > 0 && c.items.PropObject) {
    callSetUserinfo(c, 0);
    hideAvatar(c, 0);
  }
  c.table.WealthMultiplier = LeInt32(l.Packet, profile::Wealth);
  if (c.table.WealthMultiplier != 0) {
    c.table.SeatWealth[0] = c.table.WealthMultiplier;
    // Only the text changes here; size and place of the label stay as they were, unlike in
    // ShowWealthFigure.
    m.lbwealth.Caption = std::to_string(MinPositive(c));
    m.lbwealth.Visible = true;
    m.Imgwealth.Visible = true;
  } else {
    m.lbwealth.Visible = false;
    m.Imgwealth.Visible = false;
  }
}

}  // namespace

// Shared by the ready check, the first full table and a watcher's hand start, so that all of them
// reset in the same order: geometry, table, players.
void ResetTableForNextHand(Client& c) {
  ResetTableGeometry(c);
  ClearTable(c);
  ResetPlayers(c);
}

// Fills the record from the packet alone and touches no other state, so SeatPlayers can also use
// it on stored packets. The table options after the block are read elsewhere.
void DecodePlayerInfo(PlayerInfoRecord& info, const Packet272& b) {
  info.Account = SingleByteText(b, profile::Account, profile::AccountLength);
  info.Nickname = MixedText(b, profile::Nickname, profile::NicknameEnd);
  info.Face = SingleByteText(b, profile::Face, profile::FaceLength);
  // With this default AvatarIndex gives 0, the first avatar.
  if (info.Face.empty()) info.Face = "m1";
  info.Sex = At(b, profile::Sex);
  info.Region = DoubleByteText(b, profile::Region, profile::RegionEnd);
  info.Points = LeNumber(b, profile::Points);
  info.Credit = LeNumber(b, profile::Credit);
  info.Coins = LeNumber(b, profile::Coins);
  info.Figure104 = LeNumber(b, profile::Figure104);
  info.LevelTitle = DoubleByteText(b, profile::LevelTitle, profile::LevelTitleEnd);
  info.Figure128 = LeNumber(b, profile::Figure128);
  info.Figure136 = LeNumber(b, profile::Figure136);
  info.Figure144 = LeNumber(b, profile::Figure144);
  info.Logins = LeInt32(b, profile::Logins);
  info.Disconnects = LeInt32(b, profile::Disconnects);
  info.Wins = LeInt32(b, profile::Wins);
  info.Losses = LeInt32(b, profile::Losses);
  info.Title = DoubleByteText(b, profile::Title, profile::TitleEnd);
  // These two texts last only until voiceDraw replaces them for players of sex 0 or 1.
  info.VoiceDialect = SingleByteText(b, profile::VoiceDialect, profile::VoiceLength);
  info.VoiceKind = SingleByteText(b, profile::VoiceKind, profile::VoiceLength);
  info.UserId = LeNumber(b, profile::UserId);
}

void OnPlayerNames(Client& c, CommandRecord&) {
  MainForm& m = c.main();
  c.table.RandomSeatMode = 0;
  if (!IsSet(c.win.OnlookerMode)) m.TimerKeepAlive.setEnabled(false);
  for (int p = 0; p < 4; ++p) m.OK(p).Visible = false;
  // Four name commands make a set. Until the fourth, the handler only counts and resets flags.
  c.table.NamesReceived += 1;
  c.settle.RoundComplete = 0;
  c.table.ProfilesPending = -1;
  if (c.table.NamesReceived != 4) return;

  // The same counter now starts at 0 again to count the profiles, up to the 4 that seatDraw waits
  // for.
  c.table.NamesReceived = 0;
  SetPictureId(c, m.AnNiu(2), PictureId(c.table.pics.ButtonPictureIds[6]));
  c.win.ButtonLatch[2] = -1;
  int own = -1;
  // Searched from the top, so if an account is listed twice the higher index wins. If the own
  // account is missing, the seats stay as they are.
  for (int i = 3; i >= 0 && own < 0; --i)
    if (c.table.SeatNames[static_cast<std::size_t>(i)] == c.table.Players[0].Account) own = i;
  if (own >= 0)
    for (int p = 0; p < 4; ++p) {
      // Relative positions run against the name order. With own = 1, positions 0, 1, 2, 3 take
      // names 1, 0, 3, 2.
      auto i = static_cast<std::size_t>((own + 4 - p) % 4);
      c.table.Players[static_cast<std::size_t>(p)].SeatBit = IndexToFlag(static_cast<std::uint8_t>(i));
      c.table.Players[static_cast<std::size_t>(p)].Account = c.table.SeatNames[i];
    }
  // The other players are removed from the plug-in; their coming profiles enter them again.
  if (c.items.PropState > 0 && c.items.PropObject)
    for (int p = 1; p <= 3; ++p) c.items.PropObject->ClearUser(p);
}

// A watcher first collects four profiles and seats them together. A player's profile either
// refreshes the own seat or fills a position, with its ready mark, plug-in entry, panel and table
// options.
void OnPlayerProfile(Client& c, CommandRecord& rec) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  rec.Seat &= 15;
  c.table.TableBroken = 0;
  if (IsSet(c.win.OnlookerMode)) {
    int row = -1;
    // Byte 3 of a stored packet is 0 while its row is free.
    for (int k = 0; k < 4 && row < 0; ++k)
      if (c.table.PlayerBlocks[static_cast<std::size_t>(k)][3] == 0) row = k;
    // A fifth profile while watching finds no free row: the four players are seated already.
    if (row < 0) return;
    c.table.PlayerBlocks[static_cast<std::size_t>(row)] = l.Packet;
    // Nothing is shown until the fourth row is filled. Then all four are seated, and the last
    // packet also goes through the normal path below.
    if (row != 3) return;
    SeatPlayers(c);
  }
  endShuffleDisplay(c);
  std::string account = SingleByteText(l.Packet, profile::Account, profile::AccountLength);
  // Counted before the early exits, so an own profile or one without a position also counts
  // towards the four.
  if (IsSet(c.table.ProfilesPending)) c.table.NamesReceived += 1;

  std::uint8_t own = c.table.Players[0].SeatBit;
  // Seat 0 is excluded, otherwise an unseated player's profile would be taken for the own one
  // while the own seat is unknown.
  if (own != 0 && rec.Seat == own) {
    refreshOwnProfile(c);
    seatDraw(c);
    return;
  }
  int p = profilePosition(c, rec.Seat);
  if (p < 0) {
    seatDraw(c);
    return;
  }
  auto pi = static_cast<std::size_t>(p);
  c.table.Players[pi].Account = account;
  // Done before allReadyCheck below, so this profile can supply the last mark that is missing.
  if (At(l.Packet, profile::Ready) == 1) {
    m.OK(p).Visible = true;
    m.OK(p).ZOrder(0);
  }
  DecodePlayerInfo(c.table.PlayerInfos[pi], l.Packet);
  // One such profile switches the plug-in off for the whole table. Otherwise the first profile,
  // with PropState still 0, loads it.
  if (At(l.Packet, profile::NoPlugin) != 0 || c.win.PropSwitch != 1)
    c.items.PropState = -1;
  else if (c.items.PropState == 0)
    InitGameDll(c);
  if (c.table.PlayerInfos[pi].Coins > 0 && c.items.PropObject) {
    callSetUserinfo(c, p);
    hideAvatar(c, p);
    // Tested again, because callSetUserinfo shuts the plug-in down when it refuses the player.
    if (c.items.PropObject) c.items.PropObject->rec_state(2, true, p);
  }
  allReadyCheck(c);
  showPanel(c, p);
  // The third other player completes the table. FirstHandReady limits the reset and the notice to
  // one time until a departure clears it.
  if (c.table.OthersPresent == 3 && !IsSet(c.win.FirstHandReady)) {
    ResetTableForNextHand(c);
    c.win.FirstHandReady = -1;
    m.Sysmsg(0).Clear();
    m.Sysmsg(0).AddItem("游戏将在15秒内开始");
  }
  // The options come after any reset above, so the wealth figure and captions are set on the fresh
  // table.
  tableOptions(c, p);
  seatDraw(c);
}

void OnPlayerReady(Client& c, CommandRecord& rec) {
  MainForm& m = c.main();
  std::string name = SingleByteText(c.link.Packet, playerReady::Account, playerReady::AccountLength);
  // Another value changes no mark, but the ready check still runs.
  if (rec.V[3] == 1)
    for (int p = 0; p < 4; ++p)
      if (c.table.Players[static_cast<std::size_t>(p)].Account == name && !m.Nid(p).Caption.empty()) {
        m.OK(p).Visible = true;
        m.OK(p).ZOrder(0);
      }
  allReadyCheck(c);
}

// Places the four stored profiles around the watched player, who takes position 0, then restores
// the dealer and the wall ends from the stored dice and draws the panels.
void SeatPlayers(Client& c) {
  TableState& t = c.table;
  std::array<PlayerInfoRecord, 4> rows;
  for (std::size_t k = 0; k < 4; ++k) DecodePlayerInfo(rows[k], c.table.PlayerBlocks[k]);
  // The watched user id: entry 0's, or the command line's while entry 0 holds none.
  double watched = c.table.PlayerInfos[0].UserId != 0 ? c.table.PlayerInfos[0].UserId : c.win.WatchedUserId;
  int w = -1;
  // If no row has the watched id, the seats and records stay as they were.
  for (int k = 0; k < 4 && w < 0; ++k)
    if (rows[static_cast<std::size_t>(k)].UserId == watched) w = k;
  if (w >= 0) {
    auto wi = static_cast<std::size_t>(w);
    // Byte 6 holds the seat in its low four bits. It must be set here before the loop below, as
    // RelativeSeat measures from the own seat.
    t.Players[0].SeatBit = c.table.PlayerBlocks[wi][6] & 15;
    t.Players[0].Account = rows[wi].Account;
    ShowCompass(c);
    c.table.PlayerInfos[0] = rows[wi];
    for (std::size_t k = 0; k < 4; ++k) {
      auto s = static_cast<std::uint8_t>(c.table.PlayerBlocks[k][6] & 15);
      c.table.PlayerBlocks[k][6] = s;
      int r = RelativeSeat(c, s);
      // Position 0 is the watched player, already filled above.
      if (r < 1) continue;
      t.Players[static_cast<std::size_t>(r)].SeatBit = s;
      t.Players[static_cast<std::size_t>(r)].Account = rows[k].Account;
      c.table.PlayerInfos[static_cast<std::size_t>(r)] = rows[k];
    }
  }
  for (int p = 0; p < 4; ++p) {
    if (t.Players[static_cast<std::size_t>(p)].SeatBit != c.table.DealerSeatBit) continue;
    t.Players[static_cast<std::size_t>(p)].IsDealer = -1;
    int d0 = c.table.Dice[0], d1 = c.table.Dice[1];
    // The same reckoning as in OnHandStart, with the dice already summed in pairs: p = 0, d0 = 7
    // and d1 = 7 give side 2 and (34 + 14) * 2 = 96.
    int front = ((((p + 13 - d0) % 4 + 4) % 4 * 17 + d0 + d1) * 2) % 136;
    // Adding 136 before the modulo keeps the place in 0 to 135 even if front is negative.
    t.WallFront = static_cast<std::int16_t>((front + 136) % 136);
    // Two places behind the front: 96 gives 230 % 136 = 94.
    t.WallBack = static_cast<std::int16_t>((t.WallFront + 134) % 136);
    break;
  }
  MainForm& m = c.main();
  for (int p = 0; p < 4; ++p) {
    // All four panels are drawn at once, since a watcher's first three profiles were only stored
    // and never shown.
    showPanel(c, p);
    c.Score().ID(p).Caption = c.table.PlayerInfos[static_cast<std::size_t>(p)].Nickname;
    SetPictureId(c, c.Score().Tou(p), PictureId(c.table.pics.AvatarPictureIds[static_cast<std::size_t>(AvatarIndex(c.table.PlayerInfos[static_cast<std::size_t>(p)].Face))]));
  }
  (void)m;
}

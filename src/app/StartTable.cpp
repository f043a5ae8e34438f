/*
 * Takes the table from the main window's load step to its unload step. StartTable sets the start
 * values, fits the window to the screen, starts the sound, reads the hall's command line into the
 * shared link and window state, builds the login packet from it and connects last. Later steps
 * read what earlier ones stored, so the order matters: the location label needs the scale, and the
 * login packet needs the parsed account. StopTable takes down the reconnection, the hall callback,
 * the sound and the item plug-in before it ends the program.
 */
#include "app/StartTable.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <vector>

#include "state/Client.h"
#include "wire/Protocol.h"
#include "plugin/PluginCalls.h"
#include "window/SpeechBubble.h"
#include "wire/Codec.h"
#include "wire/Connection.h"
#include "dispatch/MainTick.h"
#include "window/Reconnection.h"
#include "table/HandResets.h"
#include "table/TableClear.h"
#include "table/TableLayout.h"
#include "table/PictureTables.h"
#include "state/ExitCodes.h"
#include "window/HallWindow.h"
#include "window/SkinFrame.h"
#include "sound/Sound.h"
#include "table/WebPanels.h"

namespace {

// CmdLogin: the account and the credential, single-byte text each.
namespace login {
// The account takes bytes 16 to 31 and the credential bytes 32 to 259. The two areas touch, so an
// account of the full 16 bytes has no zero after it.
constexpr std::size_t Account = 16;
constexpr std::size_t AccountLength = 16;
constexpr std::size_t Credential = 32;
constexpr std::size_t CredentialLength = 228;
}  // namespace login

constexpr const char* kStartFromHall = "本游戏需从游戏大厅中启动！";
constexpr const char* kAlreadyRunning = " Quorvan麻将游戏已经运行！";
constexpr const char* kWarning = "警告";
// The fields are numbered 0 to 14 in ParseCommandLine; reading one more means raising this count
// too.
constexpr int kFields = 15;

// Strips spaces alone, not tabs or line ends; text of nothing but spaces becomes empty.
std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  std::size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// A decimal integer within [lo, hi]; an empty field is 0 (the start value).
std::optional<std::int32_t> number(const std::string& field, std::int32_t lo, std::int32_t hi) {
  std::string t = trim(field);
  if (t.empty()) return 0;
  // from_chars does not accept a leading plus sign, so it is stepped over here. A lone "+" then
  // leaves no digits and is refused.
  const char* first = t.data();
  if (*first == '+') ++first;
  std::int32_t v = 0;
  auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
  // The end test refuses trailing text, so "12a" is no number, and a value too large for 32 bits
  // fails through ec before the range is looked at.
  if (ec != std::errc{} || end != t.data() + t.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<std::int16_t> number16(const std::string& field) {
  auto v = number(field, -32768, 32767);
  if (!v) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

bool singleByteWithin(const std::string& s, std::size_t maxBytes) {
  if (s.size() > maxBytes) return false;
  // In UTF-8 each byte of a character outside ASCII has its high bit set, so this test refuses
  // such characters wherever they stand.
  for (char ch : s)
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

// The fields of the line, each ended by "$"; text after the last "$" is returned in `rest`.
std::vector<std::string> splitFields(const std::string& line, std::string& rest) {
  std::vector<std::string> fields;
  std::string remaining = line;
  // "a$b$$c" gives the fields "a", "b" and "" with "c" as the rest. After 15 fields the loop
  // stops, and further "$" signs stay in the rest.
  for (int k = 0; k < kFields; ++k) {
    std::size_t at = remaining.find('$');
    if (at == std::string::npos) break;
    fields.push_back(remaining.substr(0, at));
    remaining = remaining.substr(at + 1);
  }
  rest = remaining;
  return fields;
}

void showLocation(Client& c, const std::string& text) {
  rt::Label& loc = c.main().Location;
  // Needs the scale from fitScreen. On the small table a text of more than 10 characters ends at
  // size 8, a shorter one at 10. At full scale the size is lowered from its current value, so a
  // second call with a long text would shrink it again.
  if (c.win.ScaleX < 1) loc.Font.Size = 10;
  if (rt::utf8Length(text) > 10) loc.Font.Size -= 2;
  loc.Caption = text;
  loc.ZOrder(0);
}

// The window fills the screen in each direction up to the framed table's size (1040 x 796
// pixels); in a direction where the screen is larger the table sits inside the skinned frame.
// The frame is painted once both sizes are set, so that it fits the window's final size.
void fitScreen(Client& c) {
  MainForm& m = c.main();
  int w = c.rt.services.screenWidth(), h = c.rt.services.screenHeight();
  bool framed = false;
  m.Top = 0;
  if (h > 768) {
    // Form sizes count 15 units to a pixel: 11940 is 796 pixels. Taking off 420 leaves a table 768
    // pixels high, which starts 20 pixels down and has 8 pixels of frame below it.
    m.Height = 11940;
    m.Pic1.Height = m.Height - 420;
    m.Pic1.Top = 300;
    framed = true;
  } else {
    m.Height = h * 15.0;
    m.Pic1.Height = m.Height;
    m.Pic1.Top = 0;
  }
  m.Left = 0;
  if (w > 1024) {
    // 15600 units are 1040 pixels; less 240 the table is 1024 pixels wide, with 8 pixels of frame
    // on either side.
    m.Width = 15600;
    m.Pic1.Width = m.Width - 240;
    m.Pic1.Left = 120;
    framed = true;
  } else {
    m.Width = w * 15.0;
    m.Pic1.Width = m.Width;
    m.Pic1.Left = 0;
  }
  // The frame needs a screen larger than the table, full scale just one as large: 1024 x 768 gets
  // full scale and no frame. One short direction is enough for the small scale in both, so 1280 x
  // 720 is framed in width and still uses 0.78125, which is 800 / 1024 and also 600 / 768.
  bool fullScale = h >= 768 && w >= 1024;
  c.win.ScaleX = c.win.ScaleY = fullScale ? 1.0f : 0.78125f;
  if (framed) DrawSkinFrame(c);
  if (fullScale) return;
  // The small table: the 800 x 600 background, and fixed places of the clock and dealer marks.
  m.Pic1.Picture = m.Pic2.Picture;
  m.Pic1.ZOrder(1);
  m.Host.Move(6, 192);
  m.Zhuang.Move(45, 192);
  m.Time_Img.Move(6, 223);
  m.Number.Move(53, 224);
  m.Sysmsg(0).Font.Size = 8;
  m.Sysmsg(1).Font.Size = 8;
}

void startSound(Client& c) {
  InitSoundPaths(c);
  if (!IsSet(c.win.SoundOn)) return;
  InitSound(c);
  if (!IsSet(c.win.SoundOn)) return;  // no device: no background loop
  StopSound(c);
  PlaySound(c, c.win.SoundPaths[1], 1);
  SetSoundVolume(c, 3000);
}

void startValues(Client& c) {
  LinkState& l = c.link;
  WindowState& w = c.win;
  // Flags here hold -1 for on and 0 for off. SoundOn must be on before startSound runs, as that
  // returns at once when it is off.
  w.ShowStartPicture = -1;
  w.FastAutoMode = 0;
  c.win.TurnSeconds = 8;
  l.HoldReadyCommand = 0;
  w.CaptionButtonsNormal = -1;
  w.AdPanelFailed = 0;
  StopLinkActivity(c);
  w.ChatAllowed = -1;
  l.SilenceTicks = 0;
  l.Connected = 0;
  w.MusicOn = w.SecondSoundSwitch = w.SoundOn = -1;
}

void seatValues(Client& c) {
  LinkState& l = c.link;
  MainForm& m = c.main();
  l.ReconnectAllowed = 0;
  for (std::string& n : c.win.OtherNames) n.clear();
  c.table.ShuffleFrame = 0;
  m.TimerShuffle.setEnabled(false);
  m.LblShuffle.Visible = m.ImgShuffle.Visible = false;
  HideShufflePanel(c);
  c.table.ShufflePending = c.table.ShuffleRunning = 0;
  // The texts differ in their trailing dots alone, from two to five, so showing them in turn makes
  // the dots grow.
  c.table.ShuffleFrames = {"正在随机换座中..", "正在随机换座中...", "正在随机换座中....", "正在随机换座中....."};
  c.win.FirstHandReady = 0;
  c.win.ChatBlinkCount = 0;
  c.table.OthersPresent = 0;
  c.table.HandStarted = 0;
  c.win.StartPressed = 0;
}

void connectAtStart(Client& c) {
  LinkState& l = c.link;
  // An empty mode field was read as 0 and so connects directly. A mode other than 0 and 5 opens no
  // connection here.
  if (l.ConnectMode == 0) {
    ConnectDirect(c);
  } else if (l.ConnectMode == 5) {
    l.LoginPending = false;
    ConnectViaProxy(c);
  }
}

}  // namespace

bool ParseCommandLine(Client& c, const std::string& rawLine) {
  std::string line = trim(rawLine);
  // A player's line ends with "$". Text after the last "$", as in "...$10234", marks an onlooker
  // and is the number of the user being watched.
  bool onlooker = !line.empty() && line.back() != '$';
  std::string rest;
  std::vector<std::string> f = splitFields(line, rest);
  // The count is taken before the padding, so a location that was left out can be told from an
  // empty one. The padding lets a short line be read by index, its missing numbers counting as 0.
  std::size_t present = f.size();
  f.resize(kFields);
  auto port = [](const std::string& s) { return number(s, 0, 65535); };
  auto serverPort = port(f[3]);
  auto mode = number16(f[5]);
  auto proxyPort = port(f[7]);
  auto propSwitch = number16(f[13]);
  auto propArg = number16(f[14]);
  std::string user = rt::CodePage::toAnsi(f[8]);
  std::string password = rt::CodePage::toAnsi(f[9]);
  // Each check stands before the first assignment below, so a refused line leaves the client's
  // values as they were.
  if (!serverPort || !mode || !proxyPort || !propSwitch || !propArg) return false;
  if (!singleByteWithin(f[0], 16) || !singleByteWithin(f[1], 228)) return false;
  // The lengths are stored in one byte each further down, hence 255, and they count the converted
  // bytes, not the UTF-8 ones.
  if (user.size() > 255 || password.size() > 255) return false;
  double watched = 0;
  if (onlooker) {
    std::string t = trim(rest);
    char* end = nullptr;
    watched = std::strtod(t.c_str(), &end);
    // The whole rest must be one number. An onlooker's line with more than 15 "$" signs fails
    // here, because the rest still contains one.
    if (t.empty() || end != t.c_str() + t.size()) return false;
  }

  LinkState& l = c.link;
  WindowState& w = c.win;
  w.OnlookerMode = FlagOf(onlooker);
  w.LoginAccount = f[0];
  c.table.Players[0].Account = f[0];
  w.LoginCredential = f[1];
  l.ServerHost = f[2];
  l.ServerPort = *serverPort;
  w.LocationText = f[4];
  if (present >= 5) showLocation(c, f[4]);
  // An onlooker's line ends here: its mode, proxy, hall and prop fields were checked above but are
  // not stored.
  if (onlooker) {
    w.WatchedUserId = watched;
    return true;
  }
  l.ConnectMode = *mode;
  l.ProxyHost = f[6];
  l.ProxyPort = *proxyPort;
  l.ProxyUser = user;
  l.ProxyPassword = password;
  l.ProxyUserLen = static_cast<std::uint8_t>(user.size());
  l.ProxyPasswordLen = static_cast<std::uint8_t>(password.size());
  w.CustomHall = FlagOf(rt::leadingNumber(f[10]) == 1);
  w.HallTitle = f[11];
  w.TableCaption = f[12];
  w.PropSwitch = *propSwitch;
  w.PropInitArg = *propArg;
  return true;
}

void BuildLoginPacket(Client& c) {
  Packet272& p = c.link.LoginPacket;
  // Clearing first leaves zeros behind short texts: an account of 8 characters fills bytes 16 to
  // 23, and 24 to 31 stay 0.
  p.fill(0);
  p[packet::Cmd] = CmdLogin;
  p[packet::ValueHigh(3)] = 1;  // V3 = 0x0100
  const std::string& account = c.win.LoginAccount;
  const std::string& credential = c.win.LoginCredential;
  for (std::size_t i = 0; i < account.size() && i < login::AccountLength; ++i) p[login::Account + i] = static_cast<std::uint8_t>(account[i]);
  for (std::size_t i = 0; i < credential.size() && i < login::CredentialLength; ++i) p[login::Credential + i] = static_cast<std::uint8_t>(credential[i]);
}

void StartTable(Client& c) {
  MainForm& m = c.main();
  LinkState& l = c.link;
  ResetRings(c);
  if (c.rt.services.anotherInstanceRunning()) {
    c.rt.services.MsgBox(kAlreadyRunning, kWarning);
    c.rt.services.Fail(exitcode::kAlreadyRunning, "another instance of this program file is running");
  }
  startValues(c);
  fitScreen(c);
  startSound(c);
  seatValues(c);
  c.win.SeatingDone = -1;
  InitPictureTables(c);
  LayoutTable(c);
  c.win.SeatingDone = 0;
  c.table.HandNumber = 0;
  c.settle.ScoreBoardFill = 0;
  c.table.LastDiscardImage = -1;
  c.table.BlinkImagePrev = -15;
  // An onlooker's line does not set CustomHall, so it needs this value; the fixed hall title is
  // then used further down.
  c.win.CustomHall = 0;

  std::string line = trim(c.rt.services.commandLine());
  if (line.empty() || !ParseCommandLine(c, line)) {
    c.rt.services.MsgBox(kStartFromHall, kWarning);
    c.rt.services.Fail(exitcode::kNoCommandLine,
                       line.empty() ? "no command line: the game hall starts the table with its command line"
                                    : "the command line is not one the game hall writes");
  }

  m.Sysmsg(0).Clear();
  m.Sysmsg(0).AddItem("正在连接服务器...");
  StopMainTick(c);
  l.DirectStream = -1;
  BuildLoginPacket(c);

  if (IsSet(c.win.CustomHall)) m.Caption = c.win.TableCaption;
  else c.win.HallTitle = "Pelmora";
  RestoreHallWindow(c);
  m.Show();
  LayoutTablePanels(c);
  // 0 means that the own seat is not known yet; ShowReceivedChat, for one, then resolves no
  // sender.
  c.table.Players[0].SeatBit = 0;
  l.LongLeaveWait = 0;
  c.table.TableBroken = 0;
  if (IsSet(c.win.OnlookerMode)) c.table.HandNumber = 0;
  c.rt.hall.windowProcedure = [&c](int message) { HallWndProc(c, message); };
  c.win.HallProcInstalled = -1;
  // The connection starts once the window shows and the hall's messages are taken: the wait
  // for a proxy pumps events.
  connectAtStart(c);
}

void StopTable(Client& c) {
  StopReconnection(c);
  // The callback holds a reference to the client, so it is taken away before the rest is torn
  // down.
  c.rt.hall.windowProcedure = nullptr;
  c.win.HallProcInstalled = 0;
  if (IsSet(c.win.SoundOn)) StopSound(c);
  c.rt.sound.noDevice = nullptr;
  // The plug-in is told to leave while its object still exists; the object is released after that.
  if (c.items.PropState > 0) ExitGameDll(c, 1);
  c.items.PropObject.reset();
  c.rt.services.End();
}

void MainForm_Resize(Client& c) {
  MainForm& m = c.main();
  // State 1 is the minimised window: the bubbles are windows of their own and have to be hidden
  // separately.
  if (m.windowState() == 1) {
    for (auto& box : c.SpeakBoxes)
      if (box) box->Hide();
    return;
  }
  m.bringToTop();
  // Bringing the window back ends the boss-key mode and restores the turn time, 0 seconds in the
  // fast automatic mode and 8 otherwise.
  if (IsSet(c.win.BossKeyMode)) {
    c.win.BossKeyMode = 0;
    c.win.TurnSeconds = IsSet(c.win.FastAutoMode) ? 0 : 8;
  }
  MinimizeHallWindow(c);
  c.table.ActionReset = 0;
  if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->FixBuffPos();
  if (c.table.HandNumber > 0) {
    // The speech bubbles wait hidden and fully transparent on the topmost band.
    for (auto& box : c.SpeakBoxes) {
      if (!box) continue;
      // The timer stops first, so that a fade under way cannot raise the opacity again after it is
      // set to 0.
      box->tmrFadeIn.setEnabled(false);
      box->Opacity = 0;
      box->Hide();
      box->TopMost = true;
    }
  }
}

void Winsock1_Close(Client& c) {
  // The socket may be absent; the proxy step below runs either way.
  if (rt::Socket* s = c.main().Winsock1.get()) s->Close();
  ProxyConnectionClosed(c);
}

void WireMainForm(Client& c, MainForm& m) {
  // The handlers keep a reference to the client, which must therefore outlive the form.
  m.TimerBong.OnTimer = [&c] { MainTick(c); };
  m.TimerKeepAlive.OnTimer = [&c] { SendKeepAlive(c); };
  m.Resize = [&c](int) { MainForm_Resize(c); };
  if (rt::Socket* s = m.Winsock1.get()) {
    s->DataArrival = [&c](int total) { Winsock1_DataArrival(c, total); };
    s->OnClose = [&c] { Winsock1_Close(c); };
  }
}

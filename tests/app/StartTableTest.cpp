/*
 * Starts whole clients from command lines against virtual services, network, hall and event loop,
 * and checks the captions, layout, warnings, connections and sent bytes that result. The Started
 * helper puts the line, the screen size and the hall window in place before the first main() call,
 * because that call runs the start. Tests then act on the socket, the window state or the pointer
 * and run the loop for the timed steps. The last ones cover unloading, resizing and a server that
 * closes the connection.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "window/HallWindow.h"
#include "window/SpeechBubble.h"
#include "app/StartTable.h"

using namespace linktest;

namespace {

// Fifteen fields, each closed by $: account, credential, server host and port, location, connect
// mode, proxy host, port, user and password, custom hall switch, hall title, table caption and two
// 16-bit numbers. Mode 0 connects directly, so the proxy fields are filled but not used.
const std::string kPlayerLine = "acc01$s3cretCred$10.1.2.3$6000$北京市$0$10.9.9.9$1080$puser$pPass$0$$$0$0$";

// A client started from a command line, the hall window open (unless told otherwise).
struct Started {
  // An empty hall name opens no window. ProgramEnd is caught here, so a test must look at ended
  // before it relies on a started client.
  explicit Started(const std::string& line, const std::string& hall = "Pelmora", int w = 1280, int h = 1024) {
    t.c.StartOnLoad = true;
    t.v.services.command = line;
    t.v.services.screenW = w;
    t.v.services.screenH = h;
    if (!hall.empty()) t.v.hall.open(hall);
    try {
      t.c.main();
    } catch (const rt::ProgramEnd&) {
      ended = true;
    }
  }
  rt::VirtualSocket& sock() { return t.v.network.last(); }
  TestClient t;
  bool ended = false;
};

TEST(StartTable, APlayerLineConnectsDirectlyAndSendsTheLoginPacket) {
  Started s(kPlayerLine);
  ASSERT_FALSE(s.ended);
  MainForm& m = s.t.c.main();
  EXPECT_EQ(m.Caption, "dwrx");
  EXPECT_EQ(s.t.c.win.HallTitle, "Pelmora");
  EXPECT_TRUE(m.Visible);
  EXPECT_EQ(m.windowState(), 1);
  EXPECT_EQ(m.Sysmsg(0).List(0), "正在连接服务器...");
  ASSERT_EQ(s.sock().connects.size(), 1u);
  EXPECT_EQ(s.sock().connects[0].host, "10.1.2.3");
  EXPECT_EQ(s.sock().connects[0].port, 6000);
  EXPECT_TRUE(m.TimerBong.enabled());
  EXPECT_EQ(s.t.v.hall.requests.at(0).what, "restore");
  EXPECT_TRUE(static_cast<bool>(s.t.v.hall.windowProcedure));
  EXPECT_EQ(m.Location.Caption, "北京市");
  EXPECT_EQ(s.t.c.table.Players[0].Account, "acc01");
  EXPECT_EQ(s.t.c.win.TurnSeconds, 8);

  s.sock().accept();
  // The login goes out from the main tick, not from the accept itself, so the loop has to run
  // before anything is taken from the socket.
  s.t.v.loop.runForMs(250);
  std::string sent = s.sock().takeSent();
  ASSERT_EQ(sent.size(), 272u);
  Packet272 p{};
  std::copy(sent.begin(), sent.end(), p.begin());
  // Byte 3 is the command; the five account letters fill 16 to 20 and the ten credential letters
  // 32 to 41. Listing the nonzero bytes also proves that the rest of the packet is zero.
  std::vector<int> expected = {3, 14};
  for (int i = 16; i < 21; ++i) expected.push_back(i);
  for (int i = 32; i < 42; ++i) expected.push_back(i);
  EXPECT_EQ(NonZero(p), expected);
  EXPECT_EQ(p[3], 18);
  EXPECT_EQ(p[14], 1);
  EXPECT_EQ(std::string(sent.begin() + 16, sent.begin() + 21), "acc01");
  EXPECT_EQ(std::string(sent.begin() + 32, sent.begin() + 42), "s3cretCred");
}

// The eleventh field is 1 here, so the two after it replace the standard hall title and the
// caption.
TEST(StartTable, ACustomHallGivesTheTitleAndTheCaption) {
  Started s("a$b$10.1.2.3$6000$x$0$$0$$$1$MyHall$MyTable$0$0$", "MyHall");
  ASSERT_FALSE(s.ended);
  EXPECT_EQ(s.t.c.win.HallTitle, "MyHall");
  EXPECT_EQ(s.t.c.main().Caption, "MyTable");
  Started missing("a$b$10.1.2.3$6000$x$0$$0$$$1$MyHall$MyTable$0$0$", "Pelmora");
  EXPECT_TRUE(missing.ended);  // no window of that title
}

// With six fields the last is a user number, not a connect mode: 123456789 would be far outside
// the 16 bits of a mode, yet the start goes through and sets OnlookerMode to -1.
TEST(StartTable, TheOnlookerFormWatchesAUserAndConnectsDirectly) {
  Started s("a$b$10.1.2.3$6000$loc$123456789");
  ASSERT_FALSE(s.ended);
  EXPECT_EQ(s.t.c.win.OnlookerMode, -1);
  EXPECT_EQ(s.t.c.win.WatchedUserId, 123456789.0);
  EXPECT_EQ(s.t.c.win.HallTitle, "Pelmora");
  ASSERT_EQ(s.sock().connects.size(), 1u);
  EXPECT_EQ(s.sock().connects[0].port, 6000);
}

TEST(StartTable, MissingFieldsKeepTheirStartValuesAndTextAfterTheFifteenthIsIgnored) {
  // The line stops after the host: the port and the mode stay 0, and that alone does not end the
  // start.
  Started few("a$b$10.1.2.3$");
  ASSERT_FALSE(few.ended);
  EXPECT_EQ(few.t.c.link.ServerPort, 0);
  EXPECT_EQ(few.t.c.link.ConnectMode, 0);
  EXPECT_EQ(few.t.c.main().Location.Caption, "");
  Started more(kPlayerLine + "extra$");
  ASSERT_FALSE(more.ended);
  EXPECT_EQ(more.t.c.win.OnlookerMode, 0);
  EXPECT_EQ(more.t.c.win.PropInitArg, 0);
}

// Ten characters still count as short, eleven as long. Long text costs two points and the
// scaled-down table two more: 12 and 10 at 1280 wide, 10 and 8 at 800.
TEST(StartTable, TheLocationFontFollowsTheScaleAndTheLength) {
  struct Case {
    std::string text;
    int w, h;
    double size;
  } cases[] = {{"一二三四五六七八九十壹", 800, 600, 8}, {"一二三四五六七八九十壹", 1280, 1024, 10},
               {"一二三四五六七八九十", 800, 600, 10}, {"一二三四五六七八九十", 1280, 1024, 12}};
  for (const Case& k : cases) {
    Started s("a$b$10.1.2.3$6000$" + k.text + "$0$$0$$$0$$$0$0$", "Pelmora", k.w, k.h);
    EXPECT_EQ(s.t.c.main().Location.Font.Size, k.size) << k.text << " " << k.w;
  }
}

// Form sizes are in twips, 15 to the pixel: 1024 x 768 is 15360 x 11520. Spare width adds 120 on
// each side, spare height 300 on top and 120 at the bottom, hence 15600 and 11940. The two
// directions are decided separately, as 1366 x 768 and 1024 x 1024 show. At 800 x 600 everything
// shrinks by 800 / 1024 = 0.78125.
TEST(StartTable, TheScreenFitsTheWindowAndTheScale) {
  struct Case {
    int w, h;
    double formW, formH, picLeft, picTop, picW, picH;
    float scale;
    bool framed;
  } cases[] = {{1024, 768, 15360, 11520, 0, 0, 15360, 11520, 1.0f, false},
               {1280, 1024, 15600, 11940, 120, 300, 15360, 11520, 1.0f, true},
               {1366, 768, 15600, 11520, 120, 0, 15360, 11520, 1.0f, true},
               {1024, 1024, 15360, 11940, 0, 300, 15360, 11520, 1.0f, true},
               {800, 600, 12000, 9000, 0, 0, 12000, 9000, 0.78125f, false}};
  for (const Case& k : cases) {
    Started s(kPlayerLine, "Pelmora", k.w, k.h);
    MainForm& m = s.t.c.main();
    EXPECT_EQ(m.Width, k.formW) << k.w;
    EXPECT_EQ(m.Height, k.formH) << k.w;
    EXPECT_EQ(m.Pic1.Left, k.picLeft) << k.w;
    EXPECT_EQ(m.Pic1.Top, k.picTop) << k.w;
    EXPECT_EQ(m.Pic1.Width, k.picW) << k.w;
    EXPECT_EQ(m.Pic1.Height, k.picH) << k.w;
    EXPECT_EQ(s.t.c.win.ScaleX, k.scale);
    EXPECT_EQ(s.t.c.win.ScaleY, k.scale);
    // A framed window has its frame and title buttons laid out for its final size: the right
    // pieces end at its right edge, the bottom ones at its bottom, the close button inside.
    ASSERT_EQ(m.Painted.size(), k.framed ? 8u : 0u) << k.w << "x" << k.h;
    if (!k.framed) continue;
    EXPECT_EQ(m.Painted[2].left + m.Painted[2].width, k.formW) << k.w;
    EXPECT_EQ(m.Painted[7].top + m.Painted[7].height, k.formH) << k.w;
    const rt::Image& close = m.ImgClose(0);
    EXPECT_EQ(close.Left + close.Width + 70, k.formW) << k.w;
  }
}

// A framed window on a screen too low for the title band: the buttons stand on the table's top
// edge; the icon and the caption only right of the small table's picture, where no seat is.
TEST(StartTable, TheTitleItemsOnTheTablesEdgeStandClearOfTheSeats) {
  struct Case {
    int w, h;
    bool buttons, caption;
  } cases[] = {{1280, 720, true, true}, {1366, 768, true, false}, {1280, 1024, false, false}};
  for (const Case& k : cases) {
    Started s(kPlayerLine, "Pelmora", k.w, k.h);
    MainForm& m = s.t.c.main();
    std::string at = std::to_string(k.w) + "x" + std::to_string(k.h);
    EXPECT_EQ(m.TitleClose.Visible, k.buttons) << at;
    EXPECT_EQ(m.TitleMin.Visible, k.buttons) << at;
    EXPECT_EQ(m.TitleCaption.Visible, k.caption) << at;
    EXPECT_EQ(m.TitleIcon.Visible, k.caption) << at;
    if (!k.caption) continue;
    double tableRight = 1024 * s.t.c.win.ScaleX;
    EXPECT_GT(m.TitleIcon.Left, tableRight) << at;
    EXPECT_GT(m.TitleCaption.Left, m.TitleIcon.Left + m.TitleIcon.Width) << at;
    EXPECT_LT(m.TitleCaption.Left + m.TitleCaption.Width, m.TitleMin.Left) << at;
    EXPECT_EQ(m.TitleIcon.picture(), m.ImgIcon.picture()) << at;
  }
}

// The hover picture of a title button on the table's edge goes when the pointer moves on to the
// table.
TEST(StartTable, TheTitleButtonsOnTheTablesEdgeLoseTheirHoverOverTheTable) {
  Started s(kPlayerLine, "Pelmora", 1366, 768);
  MainForm& m = s.t.c.main();
  m.setWindowState(0);
  rt::Input& input = s.t.v.rt.input;
  for (rt::Image* button : {&m.TitleClose, &m.TitleMin}) {
    double x, y, w, h;
    rt::Input::formRect(*button, x, y, w, h);
    input.mouseMove(m, x + 5, y + 5);
    // The last character of the picture name tells the state: 2 under the pointer, 1 at rest.
    EXPECT_EQ(button->picture().name().back(), '2') << button->picture().name();
    input.mouseMove(m, 500, 400);
    EXPECT_EQ(button->picture().name().back(), '1') << button->picture().name();
  }
}

TEST(StartTable, ASecondInstanceAndAnEmptyLineEndWithTheirWarning) {
  TestClient second;
  second.c.StartOnLoad = true;
  second.v.services.secondInstance = true;
  second.v.services.command = kPlayerLine;
  EXPECT_THROW(second.c.main(), rt::ProgramEnd);
  ASSERT_EQ(second.v.services.boxes.size(), 1u);
  EXPECT_EQ(second.v.services.boxes[0].text, " Quorvan麻将游戏已经运行！");
  EXPECT_EQ(second.v.services.boxes[0].title, "警告");
  EXPECT_TRUE(second.v.network.last().connects.empty());

  Started empty("   ");
  EXPECT_TRUE(empty.ended);
  ASSERT_EQ(empty.t.v.services.boxes.size(), 1u);
  EXPECT_EQ(empty.t.v.services.boxes[0].text, "本游戏需从游戏大厅中启动！");
  EXPECT_EQ(empty.t.v.services.boxes[0].title, "警告");
  EXPECT_TRUE(empty.sock().connects.empty());
}

// The hall is looked for before connecting, so a missing one ends the start with neither a box nor
// a connect.
TEST(StartTable, AMissingHallWindowEndsWithoutAMessage) {
  Started s(kPlayerLine, "");
  EXPECT_TRUE(s.ended);
  EXPECT_TRUE(s.t.v.services.boxes.empty());
  EXPECT_TRUE(s.sock().connects.empty());  // no connection for a client that ends
}

TEST(StartTable, LinesOutsideTheHallsLimitsAreRefusedBeforeAnyPacket) {
  // Completes a line that stops at the location with the ten remaining fields, all valid, so that
  // a line built from it is refused for its one bad value alone.
  const std::string tail = "$0$$0$$$0$$$0$0$";
  // SOCKS5 sends the length of user name and password in one byte each, so 256 bytes cannot be
  // expressed; the limit counts code-page bytes, not characters.
  const std::vector<std::string> lines = {
      "a$b$10.1.2.3$60x$loc" + tail,                             // a port that is no number
      "a$b$10.1.2.3$70000$loc" + tail,                           // a port out of range
      "a$b$10.1.2.3$6000$loc$99999$$0$$$0$$$0$0$",               // a mode out of 16 bits
      "a$b$10.1.2.3$6000$loc$0$$0$$$0$$$abc$0$",                 // item switch no number
      std::string(17, 'a') + "$b$10.1.2.3$6000$loc" + tail,      // account over 16 bytes
      "账号$b$10.1.2.3$6000$loc" + tail,                          // double-byte account
      "a$" + std::string(229, 'c') + "$10.1.2.3$6000$loc" + tail, // credential over 228 bytes
      "a$密码$10.1.2.3$6000$loc" + tail,                          // double-byte credential
      "a$b$10.1.2.3$6000$loc$5$10.9.9.9$1080$" + std::string(256, 'u') + "$p$0$$$0$0$",
      "a$b$10.1.2.3$6000$loc$5$10.9.9.9$1080$u$" + std::string(254, 'p') + "密$0$$$0$0$",  // 255 characters, 256 bytes
      "a$b$10.1.2.3$6000$loc$12ab",                              // watched user id no number
  };
  for (const std::string& line : lines) {
    Started s(line);
    EXPECT_TRUE(s.ended) << line.substr(0, 60);
    ASSERT_EQ(s.t.v.services.boxes.size(), 1u);
    EXPECT_EQ(s.t.v.services.boxes[0].text, "本游戏需从游戏大厅中启动！");
    EXPECT_TRUE(s.sock().connects.empty());
    // Still all zero: no part of a refused line stays in the login packet.
    EXPECT_EQ(s.t.c.link.LoginPacket, Packet272{});
  }
  // The largest accepted values.
  Started ok(std::string(16, 'a') + "$" + std::string(228, 'c') + "$10.1.2.3$65535$loc$0$$0$$$0$$$32767$-32768$");
  EXPECT_FALSE(ok.ended);
  EXPECT_EQ(ok.t.c.link.ServerPort, 65535);
  EXPECT_EQ(ok.t.c.link.LoginPacket[259], 'c');
}

TEST(StartTable, TheProxyModeRunsTheExchangeAndOtherModesDoNotConnect) {
  {
    TestClient t;
    t.c.StartOnLoad = true;
    t.v.services.command = "a$b$10.1.2.3$6000$x$5$10.9.9.9$1080$u$p$0$$$0$0$";
    t.v.hall.open("Pelmora");
    // The proxy connect pumps events inside main() until the socket is up; accepting by itself
    // lets the greeting be sent before main() returns.
    t.v.network.autoAccept = true;
    t.c.main();
    rt::VirtualSocket& sock = t.v.network.last();
    ASSERT_EQ(sock.connects.size(), 1u);
    EXPECT_EQ(sock.connects[0].port, 1080);
    // The SOCKS5 greeting: version 5, two methods offered, 0 for no authentication and 2 for user
    // name and password.
    EXPECT_EQ(sock.takeSent(), std::string("\x05\x02\x00\x02", 4));
    EXPECT_FALSE(t.c.main().TimerBong.enabled());  // until the exchange succeeds
    EXPECT_FALSE(t.c.link.LoginPending);
  }
  {
    // Mode 7 passes the 16-bit check, so the start goes on and shows its notice but makes no
    // connection.
    Started s("a$b$10.1.2.3$6000$x$7$$0$$$0$$$0$0$");
    EXPECT_FALSE(s.ended);
    EXPECT_TRUE(s.sock().connects.empty());
    EXPECT_EQ(s.t.c.main().Sysmsg(0).List(0), "正在连接服务器...");
  }
}

TEST(StartTable, TheCredentialAndTheProxyPasswordAreNeverShown) {
  Started s("acc$TopSecretCred$10.1.2.3$6000$loc$5$10.9.9.9$1080$user$ProxyPw$0$$$0$0$");
  s.t.v.loop.runForMs(1000);
  std::vector<std::string> shown;
  for (auto& b : s.t.v.services.boxes) shown.push_back(b.text + b.title);
  for (rt::Form* f : s.t.c.rt.forms.all()) shown.push_back(f->Caption);
  MainForm& m = s.t.c.main();
  for (int i = 0; i <= 1; ++i)
    for (const std::string& item : m.Sysmsg(i).items()) shown.push_back(item);
  shown.push_back(m.Location.Caption);
  shown.push_back(m.Chat.text());
  for (const std::string& text : shown) {
    EXPECT_EQ(text.find("TopSecretCred"), std::string::npos) << text;
    EXPECT_EQ(text.find("ProxyPw"), std::string::npos) << text;
  }
}

TEST(StopTable, PutsTheProcedureBackAndEnds) {
  Started s(kPlayerLine);
  auto plugin = std::make_shared<RecordingPlugin>();
  s.t.c.items.PropObject = plugin;
  // State 1 marks the plug-in as loaded; unloading the form must then call its exit once.
  s.t.c.items.PropState = 1;
  EXPECT_THROW(s.t.c.MainForm.Unload(), rt::ProgramEnd);
  EXPECT_FALSE(static_cast<bool>(s.t.v.hall.windowProcedure));
  EXPECT_EQ(plugin->exits, 1);
}

TEST(Resize, RestoringResetsTheBossKeyAndMinimisesTheHallMinimisingHidesTheBubbles) {
  Started s(kPlayerLine);
  MainForm& m = s.t.c.main();
  SpeakBubbleForm& bubble = PrepareSpeakBox(s.t.c, 2);
  bubble.Show();
  s.t.c.win.BossKeyMode = -1;
  s.t.c.win.TurnSeconds = 1;
  s.t.c.table.ActionReset = 2;
  // Drops the restore request of the start, so that only the minimise below is counted.
  s.t.v.hall.requests.clear();
  m.setWindowState(0);
  EXPECT_EQ(s.t.c.win.BossKeyMode, 0);
  EXPECT_EQ(s.t.c.win.TurnSeconds, 8);
  EXPECT_EQ(s.t.c.table.ActionReset, 0);
  EXPECT_EQ(m.raiseRequests, 1);
  ASSERT_EQ(s.t.v.hall.requests.size(), 1u);
  EXPECT_EQ(s.t.v.hall.requests[0].what, "minimise");
  EXPECT_TRUE(bubble.Visible);
  m.setWindowState(1);
  EXPECT_FALSE(bubble.Visible);
}

TEST(SocketClose, TheServerClosingClosesTheLocalEnd) {
  Started s(kPlayerLine);
  s.sock().accept();
  s.t.v.loop.runForMs(300);
  s.sock().closeByPeer();
  // The close reaches the client through the event loop, which therefore has to run before the
  // state is read.
  s.t.v.loop.runForMs(1);
  EXPECT_EQ(s.sock().State(), rt::sock::Closed);
}

}  // namespace

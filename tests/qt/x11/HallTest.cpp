// The hall link on X11 against a small X client standing in for the hall.
#include <gtest/gtest.h>

#include "runtime/qt/QtRuntime.h"
#include "support/QtTestApp.h"
#include "support/XPeer.h"

namespace {

using rtqt::X11Hall;

struct HallTest : ::testing::Test {
  HallTest() { qttest::app(); }
  qttest::XPeer peer;
  rtqt::QtLoop loop;
  X11Hall hall{loop};
};

TEST_F(HallTest, TheHallIsFoundByTitleOverTheWholeTree) {
  ASSERT_TRUE(hall.connected());
  std::uint32_t pelmora = peer.window("Pelmora");
  std::uint32_t frame = peer.window("");
  std::uint32_t nested = peer.window("Nested hall", frame, false);  // WM_NAME only, under a frame

  EXPECT_EQ(hall.findWindow("Pelmora"), pelmora);
  EXPECT_EQ(hall.findWindow("PELMORA"), pelmora);  // without regard to case
  EXPECT_EQ(hall.findWindow("nested hall"), nested);
  EXPECT_EQ(hall.findWindow("Pelmor"), 0u);
  EXPECT_EQ(hall.findWindow(""), 0u);
  peer.destroy(pelmora);
  EXPECT_EQ(hall.findWindow("Pelmora"), 0u);  // looked up anew every time
}

// Every window of a level is looked at by name, topmost first, before any window below them:
// so among hundreds of frames the lowest hall of the top level wins over one inside a frame.
TEST_F(HallTest, AmongManyWindowsALevelIsSearchedByNameBeforeTheWindowsBelowIt) {
  std::uint32_t low = peer.window("Pelmora");
  for (int i = 0; i < 200; ++i) peer.window("");
  std::uint32_t frame = peer.window("");
  std::uint32_t inFrame = peer.window("Pelmora", frame, false);
  std::uint32_t only = peer.window("Only Hall", frame);
  for (int i = 0; i < 50; ++i) peer.window("");

  EXPECT_EQ(hall.findWindow("Pelmora"), low);
  EXPECT_EQ(hall.findWindow("only hall"), only);
  peer.destroy(low);
  EXPECT_EQ(hall.findWindow("Pelmora"), inFrame);
}

TEST_F(HallTest, APostedNumberArrivesAsTheFirstLongOfAClientMessage) {
  std::uint32_t pelmora = peer.window("Pelmora");
  rt::WindowHandle h = hall.findWindow("Pelmora");
  for (int msg : {0x465, 0x400, 0x466, 0x303, 0x16, 0x467}) {
    hall.post(h, msg);
    auto m = peer.next();
    ASSERT_TRUE(m) << msg;
    EXPECT_EQ(m->window, pelmora);
    EXPECT_EQ(m->type, X11Hall::kMessageType);
    EXPECT_EQ(m->l0, static_cast<std::uint32_t>(msg));
  }
  peer.destroy(pelmora);
  hall.post(h, 0x465);  // dropped: the window is gone
  EXPECT_FALSE(peer.next(200));
}

TEST_F(HallTest, RestoreAndMinimiseReachTheHallAsSystemCommands) {
  std::uint32_t pelmora = peer.window("Pelmora");
  rt::WindowHandle h = hall.findWindow("Pelmora");
  hall.restore(h);
  auto m = peer.next();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->window, pelmora);
  EXPECT_EQ(m->l0, static_cast<std::uint32_t>(X11Hall::kSysCommand));
  EXPECT_EQ(m->l1, static_cast<std::uint32_t>(X11Hall::kScRestore));
  hall.minimise(h);
  m = peer.next();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->l0, static_cast<std::uint32_t>(X11Hall::kSysCommand));
  EXPECT_EQ(m->l1, static_cast<std::uint32_t>(X11Hall::kScMinimize));
}

TEST(HallToTableTest, AClientMessageToTheMainWindowReachesTheWindowProcedure) {
  qttest::app();
  qttest::XPeer peer;
  rtqt::QtRuntime q{{}};
  rt::Form main(q.rt.forms, "MainForm");
  main.Caption = "dwrx";
  main.Width = 300 * 15;
  main.Height = 200 * 15;
  main.Show();
  q.forms.sync();
  std::vector<int> received;
  q.hall.windowProcedure = [&](int msg) { received.push_back(msg); };

  std::uint32_t ours = peer.find("dwrx");
  ASSERT_NE(ours, 0u);
  EXPECT_EQ(ours, q.forms.windowOf(main)->winId());
  peer.send(ours, X11Hall::kMessageType, 0x465);
  peer.send(ours, "SOME_OTHER_TYPE", 0x303);  // not ours: passed on, not handled
  peer.send(ours, X11Hall::kMessageType, 0x303);
  std::int64_t end = q.loop.nowMicros() + 3000000;
  while (received.size() < 2 && q.loop.nowMicros() < end) q.loop.pump();
  EXPECT_EQ(received, (std::vector<int>{0x465, 0x303}));
}

}  // namespace

namespace {

TEST(FormWindowTest, AFormShownMinimisedMapsIconic) {
  qttest::app();
  qttest::XPeer peer;
  rtqt::QtRuntime q{{}};
  rt::Form f(q.rt.forms, "Min");
  f.Caption = "minimised form";
  f.Width = 300 * 15;
  f.Height = 200 * 15;
  f.setWindowState(1);
  f.Show();
  q.forms.sync();
  std::uint32_t w = peer.find("minimised form");
  ASSERT_NE(w, 0u);
  EXPECT_EQ(peer.initialState(w), 3);
  f.setWindowState(0);
  q.forms.sync();
  QCoreApplication::processEvents();
  QApplication::sync();
  EXPECT_EQ(peer.initialState(w), 1);
}

}  // namespace

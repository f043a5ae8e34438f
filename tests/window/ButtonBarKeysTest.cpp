/*
 * Presses the button bar and the keyboard of the main window and checks the commands sent, the
 * dialogs shown and the requests made to the hall window. Buttons go through the simulated input,
 * while most keys are handed straight to the table surface's handler. Flags in the shared window
 * state read -1 when set and 0 when clear, and several cases set them first to choose a branch. A
 * recording plug-in stands in for the item plug-in where key forwarding or the warehouse matters.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/Input.h"
#include "window/InputFixture.h"
#include "window/Keys.h"

using namespace inputtest;

namespace {

// Keeps the two calls under test, key presses and bank states, in the order they arrive; the other
// overrides do nothing or return 0.
struct KeyPlugin : ItemPlugin {
  std::vector<int> keys;
  void rec_state(int, bool) override {}
  void Rec_MSG(const Packet272&) override {}
  void ExitGame(int) override {}
  void SetKeyDown(int key) override { keys.push_back(key); }
  void setbankstate(int state) override { bank.push_back(state); }
  std::vector<int> bank;
  std::int16_t CheckSendBuff() override { return 0; }
  void GetSendBuff(PropOutput&) override {}
  std::int16_t GetScoreInfo(PropScoreInfo&) override { return 0; }
  void InitShowNext(bool) override {}
  void FixBuffPos() override {}
};

class ButtonBarKeysTest : public ::testing::Test {
 protected:
  ButtonBarKeysTest() {
    // The title in the window state matches the title of the hall window opened next, so restore
    // and minimise requests have a window to go to.
    c.win.HallTitle = "Pelmora";
    hall = table.t.v.hall.open("Pelmora");
    c.table.PlayerInfos[0].Nickname = "阿明";
    m.setWindowState(0);
  }
  // Must stay declared before the references below, which bind to its members during construction.
  Table table;
  Client& c = table.c;
  MainForm& m = table.m;
  rt::WindowHandle hall = 0;
  rt::Input& input() { return table.t.v.rt.input; }
  void key(int code) {
    // This bypasses the window's own key handling, so KeyPreview and focus play no part in cases
    // that use key().
    int k = code;
    Pic1_KeyDown(c, k, 0);
  }
};

TEST_F(ButtonBarKeysTest, StartSendsOneReadyCommandPerHand) {
  c.win.ButtonLatch[2] = 0;
  input().click(m.AnNiu(2));
  // The first click sets the latch to -1, and the second then finds it set and sends nothing.
  input().click(m.AnNiu(2));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{16, 2, 0, 0, 0, 1}}));
  EXPECT_EQ(c.win.ButtonLatch[2], -1);
  EXPECT_EQ(c.win.StartPressed, -1);
  EXPECT_EQ(c.win.FirstHandReady, -1);
  EXPECT_EQ(c.win.ShowStartPicture, 0);
  EXPECT_EQ(m.AnNiu(2).picture().id(), 107);
  EXPECT_TRUE(m.OK(0).Visible);
}

TEST_F(ButtonBarKeysTest, StartAfterTheTableBrokeUpReturnsToTheHall) {
  c.table.TableBroken = -1;
  input().click(m.AnNiu(2));
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(m.windowState(), 1);
  ASSERT_FALSE(table.t.v.hall.requests.empty());
  EXPECT_EQ(table.t.v.hall.requests.back().what, "restore");

  table.t.v.hall.close(hall);
  // With the hall window closed there is nothing to return to, so the same click ends the program.
  EXPECT_THROW(input().click(m.AnNiu(2)), rt::ProgramEnd);
}

TEST_F(ButtonBarKeysTest, TheSendButtonSendsTheChatLine) {
  m.Chat.setText("你好");
  input().click(m.AnNiu(0));
  // Reading sent() also empties it, which is why the later checks list just the newest command.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{19, 2, 0, 0, 0, 0, "阿明说道： 你好"}}));
  EXPECT_EQ(m.Chat.text(), "");
  // A whisper: the prefix goes and the seat is named; a line of only the prefix stays.
  c.win.WhisperPrefix = "你对小红说 ：";
  c.win.WhisperSeat = 4;
  m.Chat.setText("你对小红说 ：");
  input().click(m.AnNiu(0));
  // A line holding just the prefix has no message left once the prefix is taken off, so nothing
  // goes out and the text is kept for further typing.
  EXPECT_TRUE(table.sent().empty());
  EXPECT_EQ(m.Chat.text(), "你对小红说 ：");
  m.Chat.setText("你对小红说 ：来了");
  input().click(m.AnNiu(0));
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{19, 2, 0, 4, 0, 0, "来了"}}));
  EXPECT_EQ(c.win.WhisperPrefix, "");
  // A whisper to a seat 0 goes to everybody, naming the target.
  c.win.WhisperPrefix = "你对小红说 ：";
  c.win.WhisperSeat = 0;
  m.Chat.setText("你对小红说 ：好");
  input().click(m.AnNiu(0));
  // The leading 你 would be wrong for other readers, so the sender's nickname takes its place.
  EXPECT_EQ(table.sent(), (std::vector<Sent>{{19, 2, 0, 0, 0, 0, "阿明对小红说 ：好"}}));
}

TEST_F(ButtonBarKeysTest, TheHiddenPhrasesSwitchTheFastModeOnlyForACustomHall) {
  const std::string on = "qvmjk快速托管：开", off = "qvmjk快速托管：关";
  m.Chat.setText(on);
  input().click(m.AnNiu(0));
  EXPECT_EQ(c.win.FastAutoMode, 0);
  // Without a custom hall the phrase is ordinary chat and is sent to the table.
  EXPECT_EQ(table.sent().size(), 1u);

  c.win.CustomHall = 1;
  m.Chat.setText(on);
  input().click(m.AnNiu(0));
  EXPECT_EQ(c.win.FastAutoMode, -1);
  // Switching the mode on drops the turn time to 0, and switching it off brings back 8 seconds.
  EXPECT_EQ(c.win.TurnSeconds, 0);
  EXPECT_EQ(m.Chat.text(), "");
  m.Chat.setText(off);
  input().click(m.AnNiu(0));
  EXPECT_EQ(c.win.FastAutoMode, 0);
  EXPECT_EQ(c.win.TurnSeconds, 8);
  EXPECT_TRUE(table.sent().empty());
}

TEST_F(ButtonBarKeysTest, AltThenCOpensTheChatLog) {
  key(rt::vk::Menu);
  // A different key between the two breaks the sequence, so the C that follows must not open the
  // log.
  key(rt::vk::F6);
  key(rt::vk::C);
  // isLoaded() is asked first because calling Talk() creates the form when it does not exist yet.
  EXPECT_FALSE(c.Talk.isLoaded() && c.Talk().Visible);
  key(rt::vk::C);
  key(rt::vk::Menu);
  ASSERT_TRUE(c.Talk.isLoaded());
  EXPECT_TRUE(c.Talk().Visible);
  EXPECT_TRUE(c.Talk().TopMost);
  EXPECT_DOUBLE_EQ(c.Talk().Top, m.Top + m.Pic1.Top + 0.66 * m.Pic1.Height);
  EXPECT_EQ(c.win.AltCState, (std::array<std::int16_t, 2>{0, 0}));
}

TEST_F(ButtonBarKeysTest, EscShowsAndHidesTheExitDialog) {
  c.table.HandInProgress = -1;
  key(rt::vk::Escape);
  ASSERT_TRUE(c.frmExit.isLoaded());
  EXPECT_TRUE(c.frmExit().Visible);
  EXPECT_TRUE(c.frmExit().Label2.Visible);
  key(rt::vk::Escape);
  EXPECT_FALSE(c.frmExit().Visible);
  // Between hands of an unfinished round the warning names the round.
  c.table.HandInProgress = 0;
  c.table.HandNumber = 2;
  key(rt::vk::Escape);
  EXPECT_TRUE(c.frmExit().Label2.Visible);
  EXPECT_EQ(c.frmExit().Label2.Caption, "您未打完一圈，逃跑会扣分！");
}

TEST_F(ButtonBarKeysTest, TheBossKeyHidesTheGame) {
  c.Score().Show();
  c.Talk().Show();
  key(rt::vk::F1);
  EXPECT_EQ(c.win.BossKeyMode, -1);
  EXPECT_EQ(c.win.TurnSeconds, 0);
  EXPECT_EQ(m.windowState(), 1);
  EXPECT_FALSE(c.Score().Visible);
  EXPECT_FALSE(c.Talk().Visible);
  EXPECT_EQ(table.t.v.hall.requests.back().what, "minimise");
}

TEST_F(ButtonBarKeysTest, FunctionKeysReachThePluginThroughTheWindowAndTheChatLine) {
  auto plugin = std::make_shared<KeyPlugin>();
  c.items.PropObject = plugin;
  c.items.PropState = 1;
  // Preview lets the window's handler see a key before the focused control does, so one key press
  // can reach two handlers.
  m.KeyPreview = true;
  // F2 typed in the chat line reaches the plug-in once, through the chat line's handler.
  m.SetFocus(&m.Chat);
  EXPECT_EQ(c.win.ChatHasFocus, -1);
  input().keyDown(m, rt::vk::F2);
  // The window's handler leaves F2 to the chat line while that has the focus; otherwise the
  // plug-in would get it twice.
  EXPECT_EQ(plugin->keys, (std::vector<int>{rt::vk::F2}));
  // On the table surface F2 comes through the window only; F3 on the table is not passed on.
  m.SetFocus(&m.Pic1);
  EXPECT_EQ(c.win.ChatHasFocus, 0);
  input().keyDown(m, rt::vk::F2);
  int k = rt::vk::F3;
  Pic1_KeyDown(c, k, 0);
  EXPECT_EQ(plugin->keys, (std::vector<int>{rt::vk::F2, rt::vk::F2}));
  // F1 in the chat line: both handlers pass it, and the game hides.
  m.SetFocus(&m.Chat);
  input().keyDown(m, rt::vk::F1);
  // F1 adds two entries, one from each handler, unlike F2 above.
  EXPECT_EQ(plugin->keys, (std::vector<int>{rt::vk::F2, rt::vk::F2, rt::vk::F1, rt::vk::F1}));
  EXPECT_EQ(c.win.BossKeyMode, -1);
  EXPECT_EQ(c.win.TurnSeconds, 0);
}

TEST_F(ButtonBarKeysTest, HoverPicturesAndLatchedButtons) {
  input().hover(m.AnNiu(5));
  EXPECT_EQ(m.AnNiu(5).picture().id(), 101 + 13);
  EXPECT_EQ(c.win.ButtonHover[5], -1);
  // A latched button ignores the click, so the score form is not even created.
  c.win.ButtonLatch[5] = -1;
  input().click(m.AnNiu(5));
  EXPECT_FALSE(c.Score.isLoaded());
  c.win.ButtonLatch[5] = 0;
  input().click(m.AnNiu(5));
  EXPECT_TRUE(c.Score().Visible);
  input().click(m.AnNiu(6));
  EXPECT_FALSE(c.Score().Visible);
  EXPECT_TRUE(c.Hero().Visible);
}

TEST_F(ButtonBarKeysTest, TheWarehouseClosesBeforeTheTablesDialogs) {
  auto plugin = std::make_shared<KeyPlugin>();
  c.items.PropObject = plugin;
  c.items.PropState = 1;
  for (int button : {3, 5, 6, 8}) input().click(m.AnNiu(button));
  key(rt::vk::Escape);
  input().click(m.AnNiu(7));
  // Six inputs are made and five calls arrive, so at least one of them leaves the warehouse alone.
  EXPECT_EQ(plugin->bank, (std::vector<int>{2, 2, 2, 2, 2}));
}

TEST_F(ButtonBarKeysTest, RulesAndExitButtons) {
  input().click(m.AnNiu(7));
  ASSERT_EQ(table.t.v.services.opened.size(), 1u);
  EXPECT_NE(table.t.v.services.opened[0].find("/gameinfo/index.php?game=dwrx"), std::string::npos);
  input().click(m.AnNiu(8));
  EXPECT_TRUE(c.frmExit().Visible);
  EXPECT_TRUE(c.frmExit().TopMost);
  EXPECT_FALSE(c.frmExit().Label2.Visible);
  // The exit button toggles: a second click hides the dialog again.
  input().click(m.AnNiu(8));
  EXPECT_FALSE(c.frmExit().Visible);
}

}  // namespace

/*
 * Types into the chat line, clicks avatars and opens the chat log on a table fixture, then checks
 * what is sent, what stays in the box and what is logged. Enter starts an 800 ms limit, kept in
 * ChatAllowed and ended by TimerChat. An avatar click puts a prefix in the box and stores it with
 * the target's seat; sending then takes the prefix off and addresses that seat. Each case builds
 * its own ChatTable, because the limit and the whisper would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "window/ChatEntry.h"

using namespace chattest;

namespace {

TEST(ChatEntry, EnterSendsAPublicLineAndASecondWithin800msIsDropped) {
  ChatTable tb;
  tb.enter("你好");
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 0, 0, 0, 0, "我说道： 你好"}}));
  EXPECT_EQ(tb.m.Chat.text(), "");
  tb.loop().runForMs(500);
  // Only 500 ms have passed, so the line is dropped: the box is emptied and a notice goes to the
  // log in place of a command.
  tb.enter("快一点");
  EXPECT_TRUE(tb.sent().empty());
  EXPECT_EQ(tb.m.Chat.text(), "");
  ASSERT_FALSE(tb.log().empty());
  EXPECT_EQ(tb.log().back(), "（发送消息太快！）");
  EXPECT_EQ(tb.c.Talk().Text1.TopIndex, tb.c.Talk().Text1.ListCount() - 1);
  // The limit ends 800 ms after the first Enter.
  tb.loop().runForMs(320);
  EXPECT_EQ(tb.c.win.ChatAllowed, -1);
  EXPECT_FALSE(tb.m.TimerChat.enabled());
  tb.enter("再见");
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 0, 0, 0, 0, "我说道： 再见"}}));
}

TEST(ChatEntry, AnEmptyLineOrOnlyThePrefixSendsNothingButStartsTheLimit) {
  ChatTable tb;
  tb.enter("");
  EXPECT_TRUE(tb.sent().empty());
  EXPECT_EQ(tb.c.win.ChatAllowed, 0);
  EXPECT_TRUE(tb.m.TimerChat.enabled());
  // The limit started by the empty line must run out first, or the next Enter would be judged by
  // the limit instead of by its content.
  tb.loop().runForMs(900);

  tb.input().click(tb.m.Tou(1));
  // Spaces behind the prefix do not count as a message.
  tb.enter(prefixFor("甲") + "  ");
  EXPECT_TRUE(tb.sent().empty());
  EXPECT_EQ(tb.m.Chat.text(), prefixFor("甲") + "  ");  // the line stays in the box
  EXPECT_EQ(tb.c.win.ChatAllowed, 0);
  // Within the limit a line that is not empty is dropped with the notice.
  tb.enter("x");
  EXPECT_EQ(tb.log().back(), "（发送消息太快！）");
}

TEST(ChatEntry, OnlookersSendNothing) {
  ChatTable tb;
  tb.c.win.OnlookerMode = -1;
  tb.enter("你好");
  EXPECT_TRUE(tb.sent().empty());
  // Onlookers are turned away before the limit starts, so ChatAllowed stays -1 and the text
  // remains.
  EXPECT_EQ(tb.c.win.ChatAllowed, -1);
  EXPECT_EQ(tb.m.Chat.text(), "你好");
}

TEST(ChatEntry, AnAvatarClickWhispersToThatSeat) {
  ChatTable tb;
  // The chat line has the focus from the start, so it is taken away to show that the click brings
  // it back.
  tb.m.SetFocus(nullptr);
  tb.input().click(tb.m.Tou(2));
  EXPECT_EQ(tb.m.Chat.text(), prefixFor("乙"));
  EXPECT_EQ(tb.m.focused(), &tb.m.Chat);
  EXPECT_EQ(tb.c.win.ChatHasFocus, -1);
  // The caret counts characters, not bytes; the byte length of this Chinese prefix would be
  // larger.
  EXPECT_EQ(tb.m.Chat.SelStart, static_cast<int>(rt::utf8Length(prefixFor("乙"))));
  tb.enter(prefixFor("乙") + "出牌");
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 0, 8, 0, 0, "出牌"}}));
  EXPECT_EQ(tb.c.win.WhisperPrefix, "");
  EXPECT_EQ(tb.c.win.WhisperSeat, 8);  // the seat stays until another whisper or a Backspace
  EXPECT_EQ(tb.m.Chat.text(), "");
}

TEST(ChatEntry, AWhisperToAPlayerWithoutASeatGoesToEverybodyNamingTheTarget) {
  ChatTable tb;
  // A seat bit of 0 cannot address anyone, since 0 in the seat field means the whole table.
  tb.c.table.Players[1].SeatBit = 0;
  tb.input().click(tb.m.Tou(1));
  tb.enter(prefixFor("甲") + "hi");
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 0, 0, 0, 0, "我对甲说 ：hi"}}));
}

TEST(ChatEntry, AvatarClicksThatStartNoWhisper) {
  struct Case {
    const char* what;
    int index;
    std::int16_t atTable;
    bool nameless;
  };
  // Each case breaks one condition for a whisper: another player's avatar, being at a table, and a
  // name at that place.
  for (const Case& k : {Case{"own avatar", 0, -1, false}, Case{"not at a table", 1, 0, false},
                        Case{"empty place", 3, -1, true}}) {
    ChatTable tb;
    tb.c.table.AtTable = k.atTable;
    if (k.nameless) tb.c.table.PlayerInfos[static_cast<std::size_t>(k.index)].Nickname.clear();
    tb.m.Chat.setText("abc");
    tb.input().click(tb.m.Tou(k.index));
    // A refused click must leave the typed text as it was, with neither a prefix nor a seat
    // stored.
    EXPECT_EQ(tb.m.Chat.text(), "abc") << k.what;
    EXPECT_EQ(tb.c.win.WhisperPrefix, "") << k.what;
    EXPECT_EQ(tb.c.win.WhisperSeat, 0) << k.what;
  }
}

TEST(ChatEntry, ASecondAvatarReplacesThePrefixAndKeepsTheText) {
  ChatTable tb;
  tb.input().click(tb.m.Tou(1));
  tb.m.Chat.setText(prefixFor("甲") + "快点");
  tb.input().click(tb.m.Tou(3));
  // Just the old prefix is swapped; without removing it first, the box would hold both names in
  // front of the text.
  EXPECT_EQ(tb.m.Chat.text(), prefixFor("丙") + "快点");
  EXPECT_EQ(tb.c.win.WhisperSeat, 1);
  // Text typed before any whisper stays behind the first prefix.
  ChatTable fresh;
  fresh.m.Chat.setText("早");
  fresh.input().click(fresh.m.Tou(2));
  EXPECT_EQ(fresh.m.Chat.text(), prefixFor("乙") + "早");
}

TEST(ChatEntry, BackspaceInsideThePrefixRemovesItWholeElsewhereOneCharacter) {
  // Measured in characters to match the caret positions below.
  const int prefixLength = static_cast<int>(rt::utf8Length(prefixFor("甲")));
  struct Case {
    int caret;
    std::string after;
    bool whisperEnds;
  };
  // Carets from 1 up to the prefix's end count as inside it. Two characters further the caret
  // stands behind the b, so a normal Backspace leaves "ac".
  for (const Case& k : {Case{1, "abc", true}, Case{3, "abc", true}, Case{prefixLength, "abc", true},
                        Case{prefixLength + 2, prefixFor("甲") + "ac", false}}) {
    ChatTable tb;
    tb.input().click(tb.m.Tou(1));
    tb.m.Chat.setText(prefixFor("甲") + "abc");
    tb.backspaceAt(k.caret);
    EXPECT_EQ(tb.m.Chat.text(), k.after) << "caret " << k.caret;
    EXPECT_EQ(tb.c.win.WhisperPrefix.empty(), k.whisperEnds) << "caret " << k.caret;
    EXPECT_EQ(tb.c.win.WhisperSeat == 0, k.whisperEnds) << "caret " << k.caret;
    if (k.whisperEnds) {
      // With the prefix gone the caret goes to the end of "abc", which is position 3.
      EXPECT_EQ(tb.m.Chat.SelStart, 3);
    }
  }
  // Without a whisper a Backspace is the box's own.
  ChatTable plain;
  plain.m.Chat.setText("abc");
  plain.backspaceAt(2);
  EXPECT_EQ(plain.m.Chat.text(), "ac");
}

TEST(ChatEntry, AnyKeyClearsALogOfMoreThan100Lines) {
  // The limit is exclusive: 100 lines survive the key press, while 101 are cleared to none, not
  // trimmed to 100.
  for (int lines : {100, 101}) {
    ChatTable tb;
    rt::ListBox& log = tb.c.Talk().Text1;
    for (int i = 0; i < lines; ++i) log.AddItem("line");
    tb.input().keyPress(tb.m, 'a');
    EXPECT_EQ(log.ListCount(), lines > 100 ? 0 : lines);
  }
}

TEST(ChatEntry, TheFocusFlagFollowsTheChatLine) {
  ChatTable tb;
  EXPECT_EQ(tb.c.win.ChatHasFocus, -1);
  tb.m.SetFocus(&tb.m.Sysmsg(0));
  EXPECT_EQ(tb.c.win.ChatHasFocus, 0);
}

TEST(ChatLog, TheLabelShowsItOnTheTopmostBandAndHidesIt) {
  for (float scale : {1.0f, 0.78125f}) {
    ChatTable tb(scale);
    // Offsets other than 0 show that the log is placed from the window's position as well as from
    // the table picture's.
    tb.m.Left = 300;
    tb.m.Top = 150;
    tb.m.Lbchat.Visible = true;
    tb.m.Lbchat.Move(594, 694, 40, 20);
    tb.input().click(tb.m.Lbchat);
    TalkForm& talk = tb.c.Talk();
    ASSERT_TRUE(talk.Visible);
    EXPECT_TRUE(talk.TopMost);
    EXPECT_EQ(talk.Opacity, 200);
    MainForm& m = tb.m;
    if (scale == 1.0f) {
      EXPECT_DOUBLE_EQ(talk.Top, m.Pic1.Top + 150 + m.Pic1.Height * 0.66);
      EXPECT_DOUBLE_EQ(talk.Left, m.Pic1.Left + 300 + m.Pic1.Width * 0.3);
    } else {
      // At the smaller scale the fractions apply to the window's size, not the picture's, and are
      // smaller too.
      EXPECT_DOUBLE_EQ(talk.Top, m.Pic1.Top + 150 + m.Height * 0.6);
      EXPECT_DOUBLE_EQ(talk.Left, m.Pic1.Left + 300 + m.Width * 0.27);
    }
    tb.input().click(tb.m.Lbchat);
    EXPECT_FALSE(talk.Visible);
    EXPECT_TRUE(tb.c.Talk.isLoaded());  // hidden, not unloaded
  }
}

TEST(ChatLog, AltThenCInTheLogClosesItAndOtherKeysBreakTheSequence) {
  struct Case {
    std::vector<int> keys;
    bool closes;
  };
  // Key 18 is Alt, 67 is C and 88 is X; neither an X in between nor C alone may close the log.
  for (const Case& k : {Case{{18, 67}, true}, Case{{18, 88, 67}, false}, Case{{67}, false}}) {
    ChatTable tb;
    TalkForm& talk = tb.c.Talk();
    talk.Show();
    talk.SetFocus(&talk.Text1);
    for (int key : k.keys) tb.input().keyDown(talk, key);
    EXPECT_EQ(!talk.Visible, k.closes);
    if (k.closes) {
      // Both halves are reset on closing, so a later C cannot complete a sequence with this old
      // Alt.
      EXPECT_EQ(tb.c.win.AltCState, (std::array<std::int16_t, 2>{}));
    }
  }
  ChatTable tb;
  TalkForm& talk = tb.c.Talk();
  talk.Show();
  tb.input().click(talk.Label1);
  EXPECT_FALSE(talk.Visible);
}

}  // namespace

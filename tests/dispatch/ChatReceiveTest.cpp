#include <gtest/gtest.h>

#include "support/DispatchFixture.h"
#include "dispatch/ChatReceive.h"

using namespace dispatchtest;

namespace {

// A chat packet from a seat bit: kind (0 typed, 1 voice phrase, 2 quick reply), target, voice
// letter, phrase number and the text.
Packet272 Chat(int seat, int kind, int to, int letter, int phrase, const std::string& text) {
  Packet272 p = ServerPacket(19, seat, {kind, to, letter, phrase});
  PutText(p, 16, text);
  return p;
}

struct ChatDesk : Desk {
  ChatDesk() {
    seated(1);  // carol at relative seat 2, dave 1, bob 3
    m.setWindowState(0);
    t.v.sound.open();
    c.win.VoiceFolder = "/v/";
    auto& carol = c.table.PlayerInfos[2];
    carol.VoiceDialect = "27";
    carol.VoiceKind = "10";
    carol.Sex = 1;
    carol.VoiceByte = 3;
    for (const char* phrase : {"快点吧", "你好", "再见"}) c.huifu().List1.AddItem(phrase);
  }
  std::vector<std::string> voices() {
    std::vector<std::string> out;
    for (const auto& e : t.v.sound.events)
      if (e.what == "voice") out.push_back(e.path);
    return out;
  }
  bool bubbleShown(int s) { return c.SpeakBoxes[static_cast<std::size_t>(s)] && c.SpeakBoxes[static_cast<std::size_t>(s)]->Visible; }
};

TEST(ReceivedChat, ATypedLineFromAnotherSeatIsLoggedAndTickedWithoutBubbleOrVoiceAndFlashesTheButton) {
  ChatDesk d;
  d.send(Chat(4, 0, 0, 0, 0, "Carol说道： 你好"));
  EXPECT_EQ(d.chatLog(), (std::vector<std::string>{" Carol说道： 你好"}));
  EXPECT_EQ(d.ticker(0), "Carol说道： 你好");
  EXPECT_FALSE(d.bubbleShown(2));
  EXPECT_TRUE(d.voices().empty());
  EXPECT_EQ(d.c.win.ChatBlinkCount, 8);
}

TEST(ReceivedChat, TheOwnLineComingBackSaysYouAndDoesNotFlash) {
  ChatDesk d;
  d.send(Chat(1, 0, 0, 0, 0, "Alice说道： 大家好Alice"));
  EXPECT_EQ(d.ticker(0), "你说道： 大家好你");
  EXPECT_EQ(d.c.win.ChatBlinkCount, 0);
}

TEST(ReceivedChat, AQuickReplyShowsThePhraseOfItsNumberInTheBubbleWithoutVoice) {
  ChatDesk d;
  d.send(Chat(4, 2, 0, 0, 3, "Carol说道： 再见"));
  ASSERT_TRUE(d.bubbleShown(2));
  EXPECT_EQ(d.c.SpeakBoxes[2]->labPhrase.Caption, "再见");
  EXPECT_TRUE(d.voices().empty());
  // A phrase number past the list shows no bubble; the line is still logged.
  ChatDesk e;
  e.send(Chat(4, 2, 0, 0, 9, "Carol说道： ?"));
  EXPECT_FALSE(e.bubbleShown(2));
  EXPECT_EQ(e.chatLog().size(), 1u);
}

TEST(ReceivedChat, AVoicePhrasePlaysTheSendersClipAndShowsTheTextWithoutTheNamePrefix) {
  ChatDesk d;
  d.send(Chat(4, 1, 0, 97, 12, "Carol说道： 快点吧傻逼"));
  EXPECT_EQ(d.voices(), (std::vector<std::string>{"/v/v271013a12.wav"}));
  // The bubble shows the phrase as received; the filter applies to the log line.
  EXPECT_EQ(d.c.SpeakBoxes[2]->labPhrase.Caption, "快点吧傻逼");
  EXPECT_EQ(d.chatLog(), (std::vector<std::string>{" Carol说道： 快点吧"}));  // each log line starts with a blank
  // Minimised: logged only.
  ChatDesk e;
  e.m.setWindowState(1);
  e.send(Chat(4, 1, 0, 97, 12, "Carol说道： 快点吧"));
  EXPECT_TRUE(e.voices().empty());
  EXPECT_FALSE(e.bubbleShown(2));
  EXPECT_EQ(e.chatLog().size(), 1u);
}

TEST(ReceivedChat, ADirectedLineNamesBothPlayersWithYouForTheOwnSeat) {
  ChatDesk d;
  d.send(Chat(1, 0, 8, 0, 0, "出牌"));  // to dave, relative seat 1
  EXPECT_EQ(d.ticker(0), "你对Dave说道： 出牌");
  d.send(Chat(4, 0, 1, 0, 0, "好的"));
  EXPECT_EQ(d.ticker(1), "Carol对你说道： 好的");
  // Before the own seat is known no names can be formed: the text alone, and the button flashes.
  ChatDesk e;
  e.c.table.Players[0].SeatBit = 0;
  e.send(Chat(4, 0, 1, 0, 0, "好的"));
  EXPECT_EQ(e.ticker(0), "好的");
  EXPECT_EQ(e.c.win.ChatBlinkCount, 8);
}

TEST(ReceivedChat, ALongLineIsWrappedWholeInTheLogCutInTheTickerAndTheTickerScrolls) {
  ChatDesk d;
  std::string sixty(60, 'x');
  d.send(Chat(0, 0, 0, 0, 0, sixty));
  EXPECT_EQ(d.chatLog(), (std::vector<std::string>{" " + std::string(44, 'x'), " " + std::string(16, 'x')}));
  EXPECT_EQ(d.ticker(0), std::string(45, 'x'));
  EXPECT_EQ(d.c.win.ChatBlinkCount, 0);  // a notice without a sender
  d.send(Chat(0, 0, 0, 0, 0, "second"));
  d.send(Chat(0, 0, 0, 0, 0, "third"));
  EXPECT_EQ(d.ticker(0), "second");
  EXPECT_EQ(d.ticker(1), "third");
  EXPECT_EQ(d.c.Talk().Text1.TopIndex, d.c.Talk().Text1.ListCount() - 1);
}

TEST(ReceivedChat, TheFilterRemovesEveryOccurrenceCaseSensitively) {
  EXPECT_EQ(FilterChat("a傻逼b傻逼c"), "abc");
  EXPECT_EQ(FilterChat("oh fuck FUCK"), "oh  FUCK");
  EXPECT_EQ(FilterChat("他妈的"), "");
  ChatDesk d;
  d.send(Chat(4, 0, 0, 0, 0, "Carol说道： shit傻逼好"));
  EXPECT_EQ(d.ticker(0), "Carol说道： 好");
}

}  // namespace

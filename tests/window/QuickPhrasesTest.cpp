/*
 * Covers the phrase window huifu, whose two lists are read from chat.ini in the program folder.
 * PhraseTable writes that file before the form is first touched, and the tests then open the lists
 * with their buttons and double-click a line. The phrase is queued as command 19 with its number
 * and text, to everybody or to the seat named by a whisper prefix. The last test follows the
 * button pictures through hovering.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ChatFixture.h"
#include "runtime/CodePage.h"
#include "window/QuickPhrases.h"

using namespace chattest;

namespace {

namespace fs = std::filesystem;

// A table whose program folder holds the given chat.ini (code-page text), or none.
struct PhraseTable : ChatTable {
  // A null pointer means no file at all, which differs from an empty one. The form must not be
  // touched before this constructor ends, as the lists would then be read without the folder.
  explicit PhraseTable(const std::string* ini, float scale = 1.0f) : ChatTable(scale) {
    // Process id and test name keep the folders apart; what an earlier run left behind is removed
    // first.
    folder = fs::temp_directory_path() / ("dwrx-phrases-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Binary mode keeps the \r\n pairs as written, and the text is converted from UTF-8 to the
    // code page.
    if (ini) std::ofstream(folder / "chat.ini", std::ios::binary) << rt::CodePage::toAnsi(*ini);
    t.v.services.folder = folder.string();
  }
  ~PhraseTable() { fs::remove_all(folder); }
  // A double click on line i of the list, shown by its button.
  void doubleClick(rt::ListBox& list, int i) {
    HuifuForm& h = c.huifu();
    if (!h.Visible || !list.Visible) {
      // Waits so that the click on the button does not pair with an earlier one as a double click.
      // The button is pressed only if the list is not showing, since pressing it again would close
      // the window.
      loop().runForMs(600);
      input().click(&list == &h.List1 ? m.imgword1 : m.imgword2);
    }
    // The line is chosen directly; the two clicks that follow, with no time between them, make the
    // double click.
    list.ListIndex = i;
    input().click(list);
    input().click(list);
  }
  fs::path folder;
};

// The third reply has blanks on both sides, and the lists are expected to hold it without them.
const std::string kIni =
    "[Phrase1]\r\nnum=3\r\n1=你好\r\n2=快点吧\r\n3= 再见 \r\n"
    "[Phrase2]\r\nnum=2\r\n1=不要走\r\n2=和了\r\n";

TEST(QuickPhrases, TheListsComeFromChatIniInPhraseOrder) {
  PhraseTable tb(&kIni);
  HuifuForm& h = tb.c.huifu();
  EXPECT_EQ(h.List1.items(), (std::vector<std::string>{"你好", "快点吧", "再见"}));
  EXPECT_EQ(h.List2.items(), (std::vector<std::string>{"不要走", "和了"}));
  EXPECT_EQ(h.List2.ToolTipText, "双击后发送你想说的话");
  EXPECT_EQ(h.Opacity, 200);
}

// An unreadable count, or one past 16 bits such as 70000, gives an empty list; it is not cut down
// to the limit. A count larger than the lines present still gives that many entries.
TEST(QuickPhrases, FilesThatGiveEmptyOrShortLists) {
  struct Case {
    const char* what;
    const char* ini;  // nullptr: no file
    std::size_t replies, voices;
  };
  for (const Case& k : {Case{"no file", nullptr, 0, 0},
                        Case{"no Phrase2", "[Phrase1]\r\nnum=2\r\n1=a\r\n2=b\r\n", 2, 0},
                        Case{"num not a number", "[Phrase1]\r\nnum=abc\r\n1=a\r\n", 0, 0},
                        Case{"num past 16 bits", "[Phrase1]\r\nnum=70000\r\n1=a\r\n", 0, 0},
                        Case{"missing key", "[Phrase1]\r\nnum=2.5\r\n1=a\r\n", 2, 0}}) {
    std::string ini = k.ini ? k.ini : "";
    PhraseTable tb(k.ini ? &ini : nullptr);
    HuifuForm& h = tb.c.huifu();
    EXPECT_EQ(h.List1.items().size(), k.replies) << k.what;
    EXPECT_EQ(h.List2.items().size(), k.voices) << k.what;
    // Two cases yield two replies, so the name picks out the one whose second line is missing.
    if (k.replies == 2 && std::string(k.what) == "missing key") {
      EXPECT_EQ(h.List1.List(1), "") << "num 2.5 rounds to 2; line 2 is missing";
    }
  }
}

TEST(QuickPhrases, TheButtonsOpenSwitchAndCloseTheWindowAtTheChatLogsPlace) {
  PhraseTable tb(&kIni);
  tb.m.Left = 90;
  tb.m.Top = 45;
  TalkForm& talk = tb.c.Talk();
  talk.Show();
  tb.input().click(tb.m.imgword1);
  HuifuForm& h = tb.c.huifu();
  EXPECT_FALSE(talk.Visible);
  ASSERT_TRUE(h.Visible);
  EXPECT_TRUE(h.TopMost);
  EXPECT_TRUE(h.List1.Visible);
  EXPECT_FALSE(h.List2.Visible);
  // The window's place is Pic1's position plus the main window's, then 66 % of Pic1's height down
  // and 30 % of its width across.
  EXPECT_DOUBLE_EQ(h.Top, tb.m.Pic1.Top + 45 + tb.m.Pic1.Height * 0.66);
  EXPECT_DOUBLE_EQ(h.Left, tb.m.Pic1.Left + 90 + tb.m.Pic1.Width * 0.3);
  // The other button only swaps the lists; pressing the button of the list already shown closes
  // the window.
  tb.input().click(tb.m.imgword2);
  EXPECT_TRUE(h.Visible);
  EXPECT_FALSE(h.List1.Visible);
  EXPECT_TRUE(h.List2.Visible);
  tb.input().click(tb.m.imgword2);
  EXPECT_FALSE(h.Visible);
  tb.input().click(tb.m.imgword1);
  EXPECT_TRUE(h.List1.Visible);
  tb.loop().runForMs(600);  // not a double click
  tb.input().click(tb.m.imgword1);
  EXPECT_FALSE(h.Visible);
  h.Show();
  tb.input().click(h.Label1);
  EXPECT_FALSE(h.Visible);
}

TEST(QuickPhrases, ADoubleClickOnAQuickReplySendsItsNumber) {
  PhraseTable tb(&kIni);
  tb.doubleClick(tb.c.huifu().List1, 2);
  // Line index 2 is sent as phrase number 3, and v0 is 2 for a quick reply. Sending also hides the
  // window.
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 2, 0, 0, 3, "我说道： 再见"}}));
  EXPECT_FALSE(tb.c.huifu().Visible);
  // The typed chat's 800 ms limit does not hold phrases back.
  tb.enter("hi");
  // Throws away the typed line, so that the next check sees only the phrase sent right behind it.
  tb.sent();
  tb.doubleClick(tb.c.huifu().List1, 0);
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 2, 0, 0, 1, "我说道： 你好"}}));
}

TEST(QuickPhrases, AVoicePhraseCarriesTheLetterAAndItsNumber) {
  PhraseTable tb(&kIni);
  tb.doubleClick(tb.c.huifu().List2, 1);
  // Voice phrases have 1 in v0 and 97, the code of a lower-case a, in v2; index 1 becomes number
  // 2.
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 1, 0, 97, 2, "我说道： 和了"}}));
}

TEST(QuickPhrases, WithAWhisperPrefixAPhraseGoesToTheWhisperedSeat) {
  PhraseTable tb(&kIni);
  tb.input().click(tb.m.Tou(3));
  tb.m.Chat.setText(prefixFor("丙") + "typed");
  tb.doubleClick(tb.c.huifu().List1, 1);
  // v1 is the target's seat bit, 1 for player 3, and the text has no lead-in. What was typed
  // behind the prefix is not sent, yet the box and the prefix are both cleared.
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 2, 1, 0, 2, "快点吧"}}));
  EXPECT_EQ(tb.m.Chat.text(), "");
  EXPECT_EQ(tb.c.win.WhisperPrefix, "");
  // To a player without a seat it goes to everybody naming the target.
  tb.c.table.Players[2].SeatBit = 0;
  tb.input().click(tb.m.Tou(2));
  tb.doubleClick(tb.c.huifu().List2, 0);
  EXPECT_EQ(tb.sent(), (std::vector<Sent>{{19, 2, 1, 0, 97, 1, "我对乙说 ：不要走"}}));
}

TEST(QuickPhrases, NoLineNoPhrase) {
  std::string noReplies = "[Phrase2]\r\nnum=1\r\n1=x\r\n";
  PhraseTable tb(&noReplies);
  // The first list is empty, so index 0 points at no line; in the second list nothing is selected.
  tb.doubleClick(tb.c.huifu().List1, 0);
  tb.doubleClick(tb.c.huifu().List2, -1);
  EXPECT_TRUE(tb.sent().empty());
}

TEST(QuickPhrases, HoverPicturesAndTheLocationBarPutsTheNormalOnesBack) {
  PhraseTable tb(&kIni);
  // Before any hover, both show their normal pictures.
  EXPECT_EQ(tb.m.imgword1.picture().id(), 500);
  EXPECT_EQ(tb.m.imgword2.picture().id(), 502);
  tb.input().hover(tb.m.imgword1);
  tb.input().hover(tb.m.imgword2);
  // Moving on to the second button does not reset the first: both stay lit until the mouse reaches
  // the location bar.
  EXPECT_EQ(tb.m.imgword1.picture().id(), 501);
  EXPECT_EQ(tb.m.imgword2.picture().id(), 503);
  EXPECT_EQ(tb.c.win.Word1Hover, -1);
  // Set by hand, without hovering the bank, to show that the bar resets that button as well.
  tb.c.win.BankHoverShown = -1;
  // A part of the location bar that no other control covers (Pic1 lies 8, 20 pixels in).
  tb.input().mouseMove(tb.m, 8 + 636, 20 + 690);
  EXPECT_EQ(tb.m.imgword1.picture().id(), 500);
  EXPECT_EQ(tb.m.imgword2.picture().id(), 502);
  EXPECT_EQ(tb.m.Bank.picture().id(), 450);
  EXPECT_EQ(tb.c.win.Word1Hover, 0);
  EXPECT_EQ(tb.c.win.Word2Hover, 0);
  EXPECT_EQ(tb.c.win.BankHoverShown, 0);
}

}  // namespace

// The plug-in's label on the table and its texts in the chat log and the status ticker.
#include <gtest/gtest.h>

#include "TestMuxari.h"
#include "items/Chests.h"
#include "items/PropMessages.h"
#include "dispatch/MainTick.h"

namespace {

std::string joined(const rt::ListBox& list) {
  std::string s;
  // substr(1) drops the leading blank and would throw on an empty line, so this helper needs lines
  // of at least one character.
  for (const std::string& line : list.items()) s += line.substr(1);  // each wrapped line starts with a blank
  return s;
}

TEST(ShowPropMsg, ATimedLabelGoesAfterItsTicks) {
  TestClient t;
  MainForm& m = t.main();
  WireItemControls(t.c, m);
  std::string text = "道具到账";
  // The order is width, height, left, top. The style below holds the tick interval in ms, the
  // number of ticks, font size, colour and alignment.
  std::vector<std::int32_t> geometry{120, 40, 300, 200};
  std::vector<std::int32_t> style{100, 3, 12, static_cast<std::int32_t>(rt::rgb(0, 128, 255)), 2};
  ShowPropMsg(t.c, text, geometry, style);
  rt::Label& lb = m.LbProp;
  EXPECT_TRUE(lb.Visible);
  EXPECT_EQ(lb.Caption, "道具到账");
  EXPECT_EQ((std::array<double, 4>{lb.Width, lb.Height, lb.Left, lb.Top}), (std::array<double, 4>{120, 40, 300, 200}));
  EXPECT_EQ(lb.Font.Size, 12);
  EXPECT_EQ(lb.ForeColor, rt::rgb(0, 128, 255));
  EXPECT_EQ(lb.Alignment, 2);
  EXPECT_EQ(m.Pic1.windowlessChildren().back(), &lb);
  EXPECT_EQ(m.TimerProp.interval(), 100);
  ASSERT_TRUE(m.TimerProp.enabled());

  // Ticks fall at 100, 200 and 300 ms: after 250 ms two have passed, and the next 60 ms bring the
  // third, which hides the label.
  t.loop().runForMs(250);
  EXPECT_TRUE(lb.Visible) << "two ticks of three";
  t.loop().runForMs(60);
  EXPECT_FALSE(lb.Visible);
  EXPECT_EQ(lb.Caption, "");
  EXPECT_EQ(t.c.items.PropLabelTimed, 0);
  EXPECT_EQ(t.c.items.PropLabelTicks[0], 0);
  EXPECT_FALSE(m.TimerProp.enabled());
}

TEST(ShowPropMsg, WithoutIntervalOrTicksTheLabelStays) {
  // The cases are an interval of zero, a tick count of zero, and a style with one entry, where the
  // missing values must not be read.
  for (auto style : {std::vector<std::int32_t>{0, 3, 10, 0, 0}, std::vector<std::int32_t>{100, 0, 10, 0, 0},
                     std::vector<std::int32_t>{100}}) {
    TestClient t;
    WireItemControls(t.c, t.main());
    std::string text = "hello";
    std::vector<std::int32_t> geometry{10, 10, 0, 0};
    ShowPropMsg(t.c, text, geometry, style);
    t.loop().runForMs(2000);
    EXPECT_TRUE(t.main().LbProp.Visible) << style.size();
    EXPECT_FALSE(t.main().TimerProp.enabled());
  }
}

TEST(ShowPropText, TheLogTakesTheWholeTextAndTheTickerItsFirst45Characters) {
  TestClient t;
  std::string text;
  for (int i = 0; i < 30; ++i) text += "金a";  // 60 characters
  // A copy is needed because ShowPropText shortens its argument to the ticker's 45 characters.
  std::string original = text;
  ShowPropText(t.c, text);
  const rt::ListBox& log = t.c.Talk().Text1;
  EXPECT_GT(log.ListCount(), 1);
  EXPECT_EQ(joined(log), original);
  EXPECT_EQ(log.TopIndex, log.ListCount() - 1);
  // The cut counts characters, not bytes: 45 of them are 23 "金" and 22 "a", which take 91 bytes in
  // UTF-8.
  EXPECT_EQ(text, rt::utf8Sub(original, 0, 45));
  ASSERT_EQ(t.main().Sysmsg(0).ListCount(), 1);
  EXPECT_EQ(t.main().Sysmsg(0).List(0), text);
}

TEST(ShowPropText, TheTickerShowsTheTwoNewestTexts) {
  TestClient t;
  MainForm& m = t.main();
  for (std::string text : {"one", "two", "three"}) ShowPropText(t.c, text);
  // Each new text pushes the older one up a row, so "one" has dropped out after the third.
  EXPECT_EQ(m.Sysmsg(0).items(), std::vector<std::string>{"two"});
  EXPECT_EQ(m.Sysmsg(1).items(), std::vector<std::string>{"three"});
}

// The plug-in's outputs reach the table through the main tick's late-bound polls.
TEST(PluginOutputs, TextsAndLabelsArriveThroughTheMainTick) {
  itemstest::PluginTable p;
  ASSERT_TRUE(InitGameDll(p.c));
  p.plugin->outputs.push_back({"欢迎", {}, 0, {}, {}});
  // Type 1 makes this output a label, while type 0 above is plain text. Its interval of 0 keeps
  // the label visible until the check.
  p.plugin->outputs.push_back({"标签", {}, 1, {50, 20, 10, 10}, {0, 0, 9, 0, 0}});
  p.m().TimerBong.OnTimer = [&p] { MainTick(p.c); };
  p.m().TimerBong.setEnabled(true);
  p.loop().runForMs(120);
  EXPECT_EQ(p.m().Sysmsg(0).items(), std::vector<std::string>{"欢迎"});
  EXPECT_TRUE(p.m().LbProp.Visible);
  EXPECT_EQ(p.m().LbProp.Caption, "标签");
  EXPECT_EQ(p.plugin->count("GetSendBuff"), 2);
}

}  // namespace

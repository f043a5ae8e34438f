// The treasure-chest pick: the countdown, the slides, the gold count-up and the report after it,
// driven by the main tick on virtual time.
#include <gtest/gtest.h>

#include "TestMuxari.h"
#include "items/Chests.h"
#include "plugin/PluginCalls.h"
#include "dispatch/MainTick.h"
#include "table/TableLayout.h"

#include <filesystem>
#include <unistd.h>

namespace {

// A table whose plug-in reports a reward; the main tick runs.
struct Pick : itemstest::PluginTable {
  // The starting empty entry means the ShowGif hook can call back() without first checking for an
  // empty vector.
  std::vector<std::string> captions{""};  // LbProp's caption at each change

  std::filesystem::path folder;

  // Everything is prepared before the timer is switched on as the last step, so the first MainTick
  // already finds a started plug-in and a pending reward.
  explicit Pick(std::vector<std::string> types, std::vector<double> goldBySeat = {0, 0, 0, 0}) {
    // The report that follows the pick needs a laid-out table and a folder for its records.
    LayoutTable(c);
    LayoutTablePanels(c);
    // The process id and the object's address together keep the folders of test processes and of
    // Picks alive side by side apart; the destructor deletes the folder.
    folder = std::filesystem::temp_directory_path() /
             ("dwrx-items-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder);
    t.v.services.folder = folder.string();
    for (auto& rows : c.settle.ScoreTable) rows[0] = rows[1] = 1;
    plugin->types = std::move(types);
    plugin->gold = std::move(goldBySeat);
    EXPECT_TRUE(InitGameDll(c));
    // These flags hold true as -1, and they are raised only after InitGameDll has succeeded.
    c.settle.ResultDisplayDue = -1;
    c.link.PluginRewardPending = -1;
    m().TimerBong.OnTimer = [this] { MainTick(c); };
    m().TimerBong.setEnabled(true);
    // The caption as the slides show it, before the count-up takes the label over.
    plugin->onCall = [this](const std::string& member) {
      // ShowGif can come in the middle of a click or a tick, between two samples of run(), so the
      // caption is also noted here.
      if (member == "ShowGif" && captions.back() != m().LbProp.Caption) captions.push_back(m().LbProp.Caption);
    };
  }
  ~Pick() { std::filesystem::remove_all(folder); }
  // Runs the clock, noting every new caption of the label.
  void run(int ms) {
    // Time advances in whole 5 ms steps, so run(12) really runs 15 ms. A caption that comes and
    // goes between two samples is missed unless ShowGif falls within it.
    for (int i = 0; i < ms; i += 5) {
      loop().runForMs(5);
      if (captions.empty() || captions.back() != m().LbProp.Caption) captions.push_back(m().LbProp.Caption);
    }
  }
  // The ready countdown serves as the sign that the report has come up.
  bool reportShown() const { return c.win.ReadyCountdownOn; }
  std::vector<int> visibleChests() {
    std::vector<int> out;
    for (rt::Image* img : m().ImgProp.all())
      if (img->Visible) out.push_back(img->Index);
    return out;
  }
};

// types: (kind, seat), kind after kind: prefixes of seats 0..3, then item texts of seats 0..3.
std::vector<std::string> types(std::vector<std::string> prefixes, std::vector<std::string> items) {
  // Padding to four seats keeps the result at eight entries whatever is passed: types({"我："},
  // {"宝石"}) gives "我：", three empty strings, "宝石" and three more empty strings.
  prefixes.resize(4);
  items.resize(4);
  prefixes.insert(prefixes.end(), items.begin(), items.end());
  return prefixes;
}

TEST(ChestPick, TheClickedChestOpensAndTheReportFollowsTheAnimation) {
  Pick p(types({"我："}, {"宝石"}), {200, 0, 0, 0});
  p.run(150);
  ASSERT_EQ(p.c.items.ChestCountdownOn, -1);
  EXPECT_EQ(p.visibleChests(), (std::vector<int>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 5; ++i) {
    const rt::Image& img = p.m().ImgProp(i);
    EXPECT_TRUE(img.Enabled);
    // Slot i lies at (100 + 50 i, 400 + i) with the closed size 40 by 30, so chest 2 starts at
    // (200, 402).
    EXPECT_EQ((std::array<double, 4>{img.Left, img.Top, img.Width, img.Height}),
              (std::array<double, 4>{100.0 + 50 * i, 400.0 + i, 40, 30}));
  }
  EXPECT_EQ(p.m().LbProp.Caption, "请选择一个宝箱打开\r\n5");
  // The first caption line has nine double-byte characters, which make 18 columns of 14 each, or
  // 252. Half of that to the left of 500 puts the label at 374.
  EXPECT_EQ(p.m().LbProp.Width, 14 * 18);
  EXPECT_EQ(p.m().LbProp.Left, 500 - 14 * 18 / 2.0);
  EXPECT_EQ(p.m().LbProp.ForeColor, rt::rgb(255, 0, 0));

  p.run(2000);
  // The click handler runs the slide to its end before it returns, so virtual time passes inside
  // this call.
  p.c.rt.input.click(p.m().ImgProp(2));
  EXPECT_EQ(p.c.items.ChestPicks[0], 2);
  EXPECT_TRUE(p.c.items.ChestAnimOn) << "the slide is done when the click returns";
  EXPECT_EQ(p.visibleChests(), std::vector<int>{}) << "the group is hidden, the chosen chest slid and hidden";
  EXPECT_EQ(p.plugin->count("ShowGif"), 1);
  p.run(1100);
  EXPECT_EQ(p.c.items.ChestCountdownOn, 0) << "stopped at the next whole second";
  EXPECT_TRUE(p.reportShown());
  const rt::Image& opened = p.m().ImgProp(2);
  EXPECT_TRUE(opened.Visible);
  // The position is seat 0's end point and the size is the open size, no longer the closed 40 by
  // 30.
  EXPECT_EQ((std::array<double, 4>{opened.Left, opened.Top, opened.Width, opened.Height}),
            (std::array<double, 4>{400, 600, 60, 50}))
      << "the opened chest lies at the own seat";
  // One opening makes two ShowGif calls: the first had come when the click returned, the second
  // belongs to the opened chest.
  EXPECT_EQ(p.plugin->count("ShowGif"), 2);
  EXPECT_EQ(p.plugin->count("InitShowNext"), 1);
  EXPECT_FALSE(p.m().LbProp.Visible) << "hidden a second after the report";

  // A second click opens nothing until the next reward.
  p.m().ImgProp(3).Visible = p.m().ImgProp(3).Enabled = true;
  // The chest was made visible and enabled by hand, so the click is turned down by the state of
  // the pick and not by a hidden control.
  p.c.rt.input.click(p.m().ImgProp(3));
  EXPECT_EQ(p.c.items.ChestPicks[0], 2);
  EXPECT_EQ(p.plugin->count("ShowGif"), 2);
}

// MoveBao is called directly here. Chest 1 starts at (150, 401), and a 40 by 30 chest centred on
// (400, 300) ends at (380, 285).
TEST(ChestPick, TheSlideTakesFiveStepsToTheCentre) {
  Pick p(types({"我："}, {}), {100, 0, 0, 0});
  p.run(100);
  rt::Image& chest = p.m().ImgProp(1);
  std::pair<double, double> firstStep;
  // This runs while MoveBao waits between steps, which works only because the slide keeps the loop
  // going. After 1000 microseconds just the first step has been made.
  p.loop().post([&] { firstStep = {chest.Left, chest.Top}; }, 1000);
  std::int64_t start = p.loop().nowMicros();
  MoveBao(p.c, 1, true, 0);
  std::int64_t took = p.loop().nowMicros() - start;
  EXPECT_EQ(firstStep.first, 150 + (380 - 150) / 5.0f);
  // The first step goes to 196 across, which a float holds exactly, and to 377.8 down, which it
  // does not; hence the tolerant comparison for the second value only.
  EXPECT_FLOAT_EQ(static_cast<float>(firstStep.second), 401 + (285 - 401) / 5.0f);
  EXPECT_EQ(chest.Left, 380) << "centre 400 less half the closed width";
  EXPECT_EQ(chest.Top, 285);
  EXPECT_FALSE(chest.Visible);
  // Each of the five steps waits at least 37 ms and may run over by less than 16 ms, so the slide
  // takes from 185 to under 265 ms.
  EXPECT_GE(took, 5 * 37000);
  EXPECT_LT(took, 5 * 37000 + 5 * 16000);
  for (int k : {0, 2, 3, 4}) EXPECT_FALSE(p.m().ImgProp(k).Visible || p.m().ImgProp(k).Enabled) << k;
}

// Leaving the table shuts the plug-in down and unloads the chests while a slide waits between
// its steps: the slide stops at once, touches no chest it no longer has, and no report follows.
TEST(ChestPick, LeavingTheTableDuringASlideEndsThePickWithoutAReport) {
  for (int slide : {1, 2}) {  // the opening slide to the centre, the opened chest's slide to the seat
    SCOPED_TRACE(slide);
    Pick p(types({"我："}, {"宝石"}), {200, 0, 0, 0});
    p.run(150);
    // Leaving is posted 50 ms ahead so that it runs from inside the slide's own waiting, between
    // two steps, and not before or after the slide.
    auto leave = [&p] { p.loop().post([&p] { ExitGameDll(p.c, 0); }, 50000); };
    if (slide == 1) {
      leave();
    } else {
      // The hook set by Pick is kept and called first, so captions are still recorded. It is
      // captured by value because this local is gone by the time the click calls the new hook.
      auto before = p.plugin->onCall;
      p.plugin->onCall = [&p, before, leave](const std::string& member) {
        before(member);
        if (member == "ShowGif" && p.plugin->count("ShowGif") == 2) leave();
      };
    }
    p.c.rt.input.click(p.m().ImgProp(2));
    p.run(3000);
    EXPECT_EQ(p.c.items.PropState, 0);
    EXPECT_EQ(p.c.items.ChestAnimOn, 0);
    // ExitGameDll has unloaded this element of the control array, so a slide that went on would be
    // using a control that no longer exists.
    EXPECT_FALSE(p.m().ImgProp.exists(2));
    EXPECT_FALSE(p.reportShown());
    EXPECT_EQ(p.plugin->count("InitShowNext"), 0) << "the report's hand-over to the plug-in";
  }
}

TEST(ChestPick, WithoutAClickARandomOwnChestOpensAtZero) {
  Pick p(types({}, {"宝石"}));
  // Five seconds of countdown plus a margin, so that the caption with 0 is still recorded.
  p.run(5200);
  std::vector<std::string> counted;
  for (const std::string& s : p.captions)
    if (s.rfind("请选择一个宝箱打开\r\n", 0) == 0) counted.push_back(s.substr(s.size() - 1));
  EXPECT_EQ(counted, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  // A pick starts as -1, so a value from 0 to 4 shows that one of the own five chests was chosen.
  ASSERT_GE(p.c.items.ChestPicks[0], 0);
  EXPECT_LE(p.c.items.ChestPicks[0], 4);
  EXPECT_EQ(p.c.items.ChestCountdownOn, 0);
  p.run(1000);
  EXPECT_TRUE(p.reportShown());
}

TEST(ChestPick, OtherSeatsChestsAreDisabledAndOpenAtTwoSecondsLeft) {
  // Only seats 1 and 3 have a prefix. Groups of five go to the rewarded seats in order: seat 1
  // gets chests 0 to 4, seat 3 gets 5 to 9, and seat 2 keeps -1.
  Pick p(types({"", "甲：", "", "丙："}, {}), {0, 30, 0, 40});
  p.run(150);
  EXPECT_EQ(p.visibleChests(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int i : p.visibleChests()) EXPECT_FALSE(p.m().ImgProp(i).Enabled);
  EXPECT_EQ(p.m().LbProp.Caption, "请等待其他玩家打开宝箱\r\n5");
  std::int16_t first = p.c.items.ChestPicks[1], third = p.c.items.ChestPicks[3];
  EXPECT_TRUE(first >= 0 && first <= 4);
  EXPECT_TRUE(third >= 5 && third <= 9);
  EXPECT_EQ(p.c.items.ChestPicks[2], -1);
  p.run(3200);
  std::vector<std::string> counted;
  for (const std::string& s : p.captions)
    if (s.rfind("请等待玩家打开宝箱\r\n", 0) == 0) counted.push_back(s.substr(s.size() - 1));
  // The list starts at 4 because the opening caption, with 5, has a different wording and fails
  // the prefix test. It ends at 2, where the chests open.
  EXPECT_EQ(counted, (std::vector<std::string>{"4", "3", "2"}));
  EXPECT_TRUE(p.c.items.ChestAnimOn || p.reportShown());
  p.run(1500);
  EXPECT_TRUE(p.reportShown());
  EXPECT_EQ(p.m().ImgProp(first).Left, 50);
  EXPECT_EQ(p.m().ImgProp(first).Top, 300) << "seat 1's chest flew to seat 1";
  EXPECT_EQ(p.m().ImgProp(third).Left, 900);
}

TEST(ChestPick, OwnChestsLeftShownAfterTheOpeningStartNoSecondReport) {
  // The own seat has a prefix only: its chests are shown, the others' picks open at 2 s left.
  Pick p(types({"我："}, {}), {0, 0, 0, 0});
  p.run(4500);
  ASSERT_TRUE(p.reportShown());
  ASSERT_TRUE(p.m().ImgProp(0).Visible && p.m().ImgProp(0).Enabled);
  // A report adds to this list, so an unchanged length after the click means that no second one
  // ran.
  int reports = p.c.Hero().Num.ListCount();
  p.c.rt.input.click(p.m().ImgProp(0));
  p.run(1500);
  EXPECT_EQ(p.plugin->count("ShowGif"), 2) << "one opening";
  EXPECT_EQ(p.c.Hero().Num.ListCount(), reports) << "one report";
}

TEST(ChestPick, NoSeatRewardedShowsTheReportAtOnce) {
  // Seat 0 has gold but neither a prefix nor an item text, and gold alone brings up no chests.
  Pick p(types({}, {}), {100, 0, 0, 0});
  p.run(150);
  EXPECT_TRUE(p.reportShown());
  EXPECT_EQ(p.c.items.ChestCountdownOn, 0);
  EXPECT_EQ(p.plugin->count("InitShowNext"), 1);
  EXPECT_EQ(p.visibleChests(), std::vector<int>{});
}

TEST(ChestPick, ATimingOfZeroStillEndsTheAnimation) {
  Pick p(types({"我："}, {}), {10, 0, 0, 0});
  // This has to follow the constructor, because InitGameDll fills ChestTiming with the plug-in's
  // 50 and 10.
  p.c.items.Chest.ChestTiming = {0, 0};
  p.run(100);
  p.c.rt.input.click(p.m().ImgProp(0));
  p.run(1500);
  EXPECT_TRUE(p.reportShown());
}

// The gold count-up label, step by step.
struct CountUp : itemstest::PluginTable {
  // The amounts go straight into PropScore and no tick runs, so each test drives ShowPropScore by
  // hand: -1 prepares the label, 1 to 10 count up. Both vectors need four entries, as they are
  // indexed unchecked.
  CountUp(std::vector<double> gold, std::vector<std::string> prefixes) {
    EXPECT_TRUE(InitGameDll(c));
    for (std::size_t s = 0; s < 4; ++s) {
      c.items.PropScore.gold[s] = gold[s];
      c.items.PropScore.texts[s][0] = prefixes[s];
    }
    c.items.ChestAnimSteps = 10;
  }
};

TEST(GoldCountUp, AmountsArePaddedAndTheLabelGrowsWithItsLines) {
  CountUp one({1500, 0, 0, 0}, {"甲：", "乙：", "丙：", "丁："});
  ShowPropScore(one.c, -1);
  // The longest amount, 1500, has four digits; shorter ones are padded with blanks to that length.
  EXPECT_EQ(one.c.items.GoldCountUp.amountLength, 4);
  EXPECT_EQ(one.m().LbProp.Height, 50);
  EXPECT_EQ(one.m().LbProp.Width, (4 + 4) * 14 + 56);
  EXPECT_EQ(one.m().LbProp.ForeColor, rt::rgb(255, 255, 0));

  CountUp two({1500, 0, 20, 0}, {"甲：", "乙：", "丙：", "丁："});
  ShowPropScore(two.c, -1);
  EXPECT_EQ(two.m().LbProp.Height, 120);
  ShowPropScore(two.c, 1);
  EXPECT_EQ(two.m().LbProp.Caption, "甲：   0金币\r\n丙：   0金币");
  ShowPropScore(two.c, 2);
  // Step 1 shows zero and step 2 a tenth: 150 of 1500 and 2 of 20. Step 10 shows the full amounts.
  EXPECT_EQ(two.m().LbProp.Caption, "甲： 150金币\r\n丙：   2金币");
  ShowPropScore(two.c, 10);
  EXPECT_EQ(two.m().LbProp.Caption, "甲：1500金币\r\n丙：  20金币");
  const rt::ListBox& log = two.c.Talk().Text1;
  ASSERT_EQ(log.ListCount(), 2);
  EXPECT_EQ(log.List(0), " 甲：1500金币");
  EXPECT_EQ(log.List(1), " 丙：  20") << "a later seat's log line ends with its amount";
  EXPECT_EQ(two.m().Sysmsg(0).items(), std::vector<std::string>{"甲：1500金币\r\n丙：  20金币"});
  // The running amounts are back at zero after the last step, ready for the next count-up.
  EXPECT_EQ(two.c.items.GoldCountUp.shown, (std::array<double, 4>{}));
}

TEST(GoldCountUp, ALossShowsZeroUntilTheEndAndItemTextsFollowTheGold) {
  CountUp p({1500, -300, 0, 0}, {"甲：", "乙：", "", ""});
  // The bar separates items, and each one gets its own line below the gold of its seat.
  p.c.items.PropScore.texts[0][1] = "宝石一个|金钥匙";
  ShowPropScore(p.c, -1);
  EXPECT_EQ(p.m().LbProp.Height, 30 * 4) << "two lines of gold and two item lines";
  // A loss is not counted down in parts: the line stays at 0 up to step 9 and changes to -300 at
  // step 10.
  for (std::int16_t step : {1, 5, 9}) {
    ShowPropScore(p.c, step);
    EXPECT_NE(p.m().LbProp.Caption.find("乙：   0金币"), std::string::npos) << step;
  }
  ShowPropScore(p.c, 10);
  EXPECT_EQ(p.m().LbProp.Caption, "甲：1500金币\r\n宝石一个\r\n金钥匙\r\n乙：-300金币");
}

}  // namespace

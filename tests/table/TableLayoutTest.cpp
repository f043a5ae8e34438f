/*
 * Checks where the two layout passes put the table's controls, at full scale and on the small
 * screen. One list of design positions drives both scales: the full-scale test compares it
 * directly, the small-screen test multiplies it by 0.78125 unless a control has an entry of its
 * own. Further tests cover sizes the layout must leave alone, pictures, visibility and stacking
 * order. Each test builds a fresh table, whose constructor has already run the layout, so none of
 * them calls it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "TableFixture.h"

namespace {

using tabletest::Table;

// NaN equals nothing, itself included, so it must be detected with isnan before any comparison. It
// also stays NaN when multiplied by the scale, so the small-screen test can scale a row without
// treating this mark separately.
constexpr double kDesign = NAN;  // the window design's value stays

// A control placed by the layout passes, in design pixels of the 1024 x 768 table.
struct Row {
  // The name is also the key by which the small-screen exceptions and the design sizes find their
  // row, so the spelling must match exactly.
  const char* name;
  // An accessor is stored in place of a reference because the list outlives the tables: each test
  // applies it to its own form.
  std::function<rt::Control&(MainForm&)> control;
  double left, top, width, height;
};

rt::Control& tou(MainForm& m, int i) { return m.Tou(i); }

const std::vector<Row>& rows() {
  // The list is built once, on first use, and each call returns the same vector, so iterators from
  // separate calls can be compared. Some controls share a place on purpose of the expected values:
  // operZ(0) and operZ(1) both stand at 430, and Operation(0), (5) and (6) at 358. Operation(0) to
  // (4) otherwise step by their width of 50.
  static const std::vector<Row> r = {
      {"imgShowHuangGang", [](MainForm& m) -> rt::Control& { return m.imgShowHuangGang; }, 892, 229, 125, 37},
      {"Hexel", [](MainForm& m) -> rt::Control& { return m.Hexel; }, 892, 92, 125, 137},
      {"HXP_Image", [](MainForm& m) -> rt::Control& { return m.HXP_Image; }, 916, 156, 41, 53},
      {"HX_Image", [](MainForm& m) -> rt::Control& { return m.HX_Image; }, 957, 156, 41, 53},
      {"Tou(0)", [](MainForm& m) -> rt::Control& { return tou(m, 0); }, 10, 668, 85, 90},
      {"Tou(1)", [](MainForm& m) -> rt::Control& { return tou(m, 1); }, 7, 15, 70, 62},
      {"Tou(2)", [](MainForm& m) -> rt::Control& { return tou(m, 2); }, 350, 15, 70, 62},
      {"Tou(3)", [](MainForm& m) -> rt::Control& { return tou(m, 3); }, 693, 15, 70, 62},
      {"AnNiu(0)", [](MainForm& m) -> rt::Control& { return m.AnNiu(0); }, 573, 730, 50, 30},
      {"AnNiu(1)", [](MainForm& m) -> rt::Control& { return m.AnNiu(1); }, 648, 699, 60, 30},
      {"AnNiu(2)", [](MainForm& m) -> rt::Control& { return m.AnNiu(2); }, 718, 699, 60, 30},
      {"AnNiu(3)", [](MainForm& m) -> rt::Control& { return m.AnNiu(3); }, 788, 699, 60, 30},
      {"AnNiu(4)", [](MainForm& m) -> rt::Control& { return m.AnNiu(4); }, 858, 699, 60, 30},
      {"AnNiu(5)", [](MainForm& m) -> rt::Control& { return m.AnNiu(5); }, 648, 731, 60, 30},
      {"AnNiu(6)", [](MainForm& m) -> rt::Control& { return m.AnNiu(6); }, 718, 731, 60, 30},
      {"AnNiu(7)", [](MainForm& m) -> rt::Control& { return m.AnNiu(7); }, 788, 731, 60, 30},
      {"AnNiu(8)", [](MainForm& m) -> rt::Control& { return m.AnNiu(8); }, 858, 731, 60, 30},
      {"Nid(0)", [](MainForm& m) -> rt::Control& { return m.Nid(0); }, 181, 700, kDesign, kDesign},
      {"Cash(0)", [](MainForm& m) -> rt::Control& { return m.Cash(0); }, 181, 724, kDesign, kDesign},
      {"Level(0)", [](MainForm& m) -> rt::Control& { return m.Level(0); }, 181, 744, kDesign, kDesign},
      {"Nid(1)", [](MainForm& m) -> rt::Control& { return m.Nid(1); }, 165, 15, kDesign, kDesign},
      {"Cash(2)", [](MainForm& m) -> rt::Control& { return m.Cash(2); }, 509, 40, kDesign, kDesign},
      {"Level(3)", [](MainForm& m) -> rt::Control& { return m.Level(3); }, 852, 64, kDesign, kDesign},
      {"Location", [](MainForm& m) -> rt::Control& { return m.Location; }, 760, 668, kDesign, kDesign},
      {"imgword1", [](MainForm& m) -> rt::Control& { return m.imgword1; }, 640, 659, 57, 13},
      {"imgword2", [](MainForm& m) -> rt::Control& { return m.imgword2; }, 640, 675, 57, 13},
      {"imgLocation", [](MainForm& m) -> rt::Control& { return m.imgLocation; }, 632, 654, 394, 39},
      {"OK(0)", [](MainForm& m) -> rt::Control& { return m.OK(0); }, 460, 630, kDesign, kDesign},
      {"OK(1)", [](MainForm& m) -> rt::Control& { return m.OK(1); }, 60, 280, kDesign, kDesign},
      {"OK(2)", [](MainForm& m) -> rt::Control& { return m.OK(2); }, 460, 88, kDesign, kDesign},
      {"OK(3)", [](MainForm& m) -> rt::Control& { return m.OK(3); }, 900, 280, kDesign, kDesign},
      {"Speak(3)", [](MainForm& m) -> rt::Control& { return m.Speak(3); }, 8, 280, 81, 81},
      {"Speak(5)", [](MainForm& m) -> rt::Control& { return m.Speak(5); }, 936, 280, 81, 81},
      {"operZ(0)", [](MainForm& m) -> rt::Control& { return m.operZ(0); }, 430, 461, 66, 38},
      {"operZ(1)", [](MainForm& m) -> rt::Control& { return m.operZ(1); }, 430, 461, 66, 38},
      {"operZ(2)", [](MainForm& m) -> rt::Control& { return m.operZ(2); }, 501, 461, 66, 38},
      {"imgHuangGang", [](MainForm& m) -> rt::Control& { return m.imgHuangGang; }, 430, 461, 66, 38},
      {"imgBuHuangGang", [](MainForm& m) -> rt::Control& { return m.imgBuHuangGang; }, 501, 461, 66, 38},
      {"Bank", [](MainForm& m) -> rt::Control& { return m.Bank; }, 699, 658, 54, 29},
      {"Operation(0)", [](MainForm& m) -> rt::Control& { return m.Operation(0); }, 358, 461, 50, 71},
      {"Operation(1)", [](MainForm& m) -> rt::Control& { return m.Operation(1); }, 408, 461, 50, 71},
      {"Operation(2)", [](MainForm& m) -> rt::Control& { return m.Operation(2); }, 458, 461, 50, 71},
      {"Operation(3)", [](MainForm& m) -> rt::Control& { return m.Operation(3); }, 508, 461, 50, 71},
      {"Operation(4)", [](MainForm& m) -> rt::Control& { return m.Operation(4); }, 558, 461, 50, 71},
      {"Operation(5)", [](MainForm& m) -> rt::Control& { return m.Operation(5); }, 358, 461, 50, 71},
      {"Operation(6)", [](MainForm& m) -> rt::Control& { return m.Operation(6); }, 358, 461, 50, 71},
      {"Sysmsg(0)", [](MainForm& m) -> rt::Control& { return m.Sysmsg(0); }, 312, 696, 281, 15},
      {"Sysmsg(1)", [](MainForm& m) -> rt::Control& { return m.Sysmsg(1); }, 312, 711, 281, 15},
      {"Lbchat", [](MainForm& m) -> rt::Control& { return m.Lbchat; }, 594, 694, 25, 33},
      {"Chat", [](MainForm& m) -> rt::Control& { return m.Chat; }, 312, 732, 250, 33},
      {"Bird", [](MainForm& m) -> rt::Control& { return m.Bird; }, 936, 680, 82, 80},
      {"imgBeishu", [](MainForm& m) -> rt::Control& { return m.imgBeishu; }, 4, 585, kDesign, kDesign},
      {"lblDifen", [](MainForm& m) -> rt::Control& { return m.lblDifen; }, 56, 586, kDesign, kDesign},
      {"Imgwealth", [](MainForm& m) -> rt::Control& { return m.Imgwealth; }, 4, 617, kDesign, kDesign},
      {"lbwealth", [](MainForm& m) -> rt::Control& { return m.lbwealth; }, 56, 617, kDesign, kDesign},
      {"imgsezi(0)", [](MainForm& m) -> rt::Control& { return m.imgsezi(0); }, 18, 559, kDesign, kDesign},
      {"imgsezi(1)", [](MainForm& m) -> rt::Control& { return m.imgsezi(1); }, 48, 559, kDesign, kDesign},
      {"lbfont(0)", [](MainForm& m) -> rt::Control& { return m.lbfont(0); }, 424, 280, kDesign, kDesign},
      {"lbfont(1)", [](MainForm& m) -> rt::Control& { return m.lbfont(1); }, 424, 312, kDesign, kDesign},
      {"lbfont(2)", [](MainForm& m) -> rt::Control& { return m.lbfont(2); }, 424, 344, kDesign, kDesign},
  };
  return r;
}

// Design sizes that neither pass changes.
struct DesignSize {
  const char* name;
  double width, height;
};
// Each name here must also occur in the rows above, since the accessor is taken from there. The
// values hold at both scales, so they are compared without a factor.
const DesignSize kDesignSizes[] = {{"Nid(0)", 161, 25}, {"Cash(0)", 161, 17}, {"Level(0)", 161, 17},
                                   {"Nid(1)", 161, 25}, {"Cash(2)", 161, 17}, {"Level(3)", 161, 17},
                                   {"Location", 161, 25}, {"OK(0)", 41, 49},    {"OK(3)", 41, 49},
                                   {"imgBeishu", 80, 29}, {"Imgwealth", 80, 29}, {"lblDifen", 60, 28},
                                   {"lbwealth", 60, 28},  {"lbfont(1)", 179, 27}};

// At full scale every position is the design value.
TEST(TableLayoutTest, FullScalePositionsAreTheDesignValues) {
  Table tb(1.0f);
  for (const Row& r : rows()) {
    rt::Control& ctl = r.control(tb.m);
    SCOPED_TRACE(r.name);
    EXPECT_DOUBLE_EQ(ctl.Left, r.left);
    EXPECT_DOUBLE_EQ(ctl.Top, r.top);
    // A row without a size skips the check here; those controls are covered by the design sizes.
    if (!std::isnan(r.width)) {
      EXPECT_DOUBLE_EQ(ctl.Width, r.width);
    }
    if (!std::isnan(r.height)) {
      EXPECT_DOUBLE_EQ(ctl.Height, r.height);
    }
  }
  // The bubble follows the portrait Tou(2), which is 70 x 62 at (350, 15): left is 350 + 0.8 * 70
  // - 60 = 346, top is 15 + 0.8 * 62 + 65 = 129.6.
  EXPECT_DOUBLE_EQ(tb.m.Speak(4).Left, 346);
  EXPECT_DOUBLE_EQ(tb.m.Speak(4).Top, 129.6);
  // The clock and its number are checked outside the list because their small-screen values are
  // not the scaled design values.
  EXPECT_DOUBLE_EQ(tb.m.Time_Img.Left, 6);
  EXPECT_DOUBLE_EQ(tb.m.Time_Img.Top, 227);
  EXPECT_DOUBLE_EQ(tb.m.Number.Left, 54);
  EXPECT_DOUBLE_EQ(tb.m.Number.Top, 232);
  EXPECT_EQ(tb.m.Number.Font.Size, 18);
}

// On the small screen every number the layout gives is 0.78125 times the design value, unless
// the layout names a value of its own for it; fractions stay.
TEST(TableLayoutTest, SmallScreenPositionsAreScaledWithTheirOwnExceptions) {
  Table tb(0.78125f);
  // 0.78125 is 25/32, which binary floating point holds exactly, so the products below carry no
  // rounding error from the factor itself.
  const double s = 0.78125;
  // An entry replaces all four numbers of its row, so those that follow the plain scale are
  // repeated as products. The two message lines are taller than scaling gives, 14.15625 against 15
  // * 0.78125 = 11.71875, and the second starts where the first ends: 541.75 + 14.15625 =
  // 555.90625. The captions lbfont start at 321.25, ten pixels left of the scaled 331.25.
  const std::map<std::string, std::array<double, 4>> own = {
      {"Sysmsg(0)", {312 * s, 541.75, 281 * s, 14.15625}},
      {"Sysmsg(1)", {312 * s, 555.90625, 281 * s, 14.15625}},
      {"lblDifen", {51.75, 586 * s, kDesign, kDesign}},
      {"lbwealth", {51.75, 617 * s, kDesign, kDesign}},
      {"imgsezi(0)", {18 * s, 432.03125, kDesign, kDesign}},
      {"imgsezi(1)", {40.5, 432.03125, kDesign, kDesign}},
      {"lbfont(0)", {321.25, 280 * s, kDesign, kDesign}},
      {"lbfont(1)", {321.25, 312 * s, kDesign, kDesign}},
      {"lbfont(2)", {321.25, 344 * s, kDesign, kDesign}},
      {"Bank", {546.09375, 514.0625, 42.1875, 22.65625}},
  };
  for (const Row& r : rows()) {
    rt::Control& ctl = r.control(tb.m);
    SCOPED_TRACE(r.name);
    auto it = own.find(r.name);
    // A control without an entry is expected at its scaled design place; Hexel, for example, has
    // its top at 92 * 0.78125 = 71.875, with the fraction kept.
    std::array<double, 4> e = it != own.end() ? it->second
                                               : std::array<double, 4>{r.left * s, r.top * s, r.width * s, r.height * s};
    EXPECT_DOUBLE_EQ(ctl.Left, e[0]);
    EXPECT_DOUBLE_EQ(ctl.Top, e[1]);
    if (!std::isnan(e[2])) {
      EXPECT_DOUBLE_EQ(ctl.Width, e[2]);
    }
    if (!std::isnan(e[3])) {
      EXPECT_DOUBLE_EQ(ctl.Height, e[3]);
    }
  }
  // The button bar's rows and lefts.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(tb.m.AnNiu(i).Top, 546.09375);
    EXPECT_DOUBLE_EQ(tb.m.AnNiu(i + 4).Top, 571.09375);
    EXPECT_DOUBLE_EQ(tb.m.AnNiu(i).Left, 506.25 + (i - 1) * 54.6875);
    EXPECT_DOUBLE_EQ(tb.m.AnNiu(i + 4).Left, tb.m.AnNiu(i).Left);
  }
  // The countdown clock from the dealer marker at (6, 192), moved to the compass's left.
  EXPECT_DOUBLE_EQ(tb.m.Time_Img.Left, 16);
  // The top is the marker's 192 plus 42 * 0.78125 = 32.8125. The number stands 5 * 0.78125 =
  // 3.90625 lower, the same 5 design pixels as at full scale. This depends on the marker position
  // the fixture sets before the layout.
  EXPECT_DOUBLE_EQ(tb.m.Time_Img.Top, 224.8125);
  EXPECT_DOUBLE_EQ(tb.m.Number.Left, 55.5);
  EXPECT_DOUBLE_EQ(tb.m.Number.Top, 228.71875);
  // The font size is a value of its own; scaling 18 would give 14.0625.
  EXPECT_EQ(tb.m.Number.Font.Size, 12);
  // Fonts: the other seats' coins and every level label at 8 points; Cash(0) and the names keep theirs.
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(tb.m.Level(i).Font.Size, 8);
    EXPECT_EQ(tb.m.Nid(i).Font.Size, 10.5);
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(tb.m.Cash(i).Font.Size, 8);
  EXPECT_EQ(tb.m.Cash(0).Font.Size, 9);
}

TEST(TableLayoutTest, DesignSizesStayAtBothScales) {
  for (float scale : {1.0f, 0.78125f}) {
    Table tb(scale);
    for (const DesignSize& d : kDesignSizes) {
      // The row is looked up only for its accessor; its position is not used here.
      auto row = std::find_if(rows().begin(), rows().end(), [&](const Row& r) { return std::string(r.name) == d.name; });
      // A name without a row must end the test at this point, because the iterator is dereferenced
      // next.
      ASSERT_NE(row, rows().end());
      rt::Control& ctl = row->control(tb.m);
      SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(scale));
      EXPECT_EQ(ctl.Width, d.width);
      EXPECT_EQ(ctl.Height, d.height);
    }
    // The compass is not scaled either: the same left and width are expected at both sizes.
    EXPECT_EQ(tb.m.ZhiNan.Left, 16);
    EXPECT_EQ(tb.m.ZhiNan.Width, 80);
  }
}

TEST(TableLayoutTest, ButtonBarPicturesAndLatches) {
  const int full[] = {101, 103, 105, 109, 111, 113, 115, 117, 119};
  // The small screen has a picture set of its own for buttons 1 to 8, while button 0 shows 101 at
  // both scales.
  const int small[] = {101, 381, 383, 387, 389, 391, 393, 395, 397};
  for (float scale : {1.0f, 0.78125f}) {
    Table tb(scale);
    for (int i = 0; i <= 8; ++i) {
      EXPECT_EQ(tb.pictureOf(tb.m.AnNiu(i)), scale == 1.0f ? full[i] : small[i]) << "AnNiu(" << i << ")";
      // Button 2 is the one that starts latched, marked by -1; the others start at 0, and no
      // button starts as hovered.
      EXPECT_EQ(tb.c.win.ButtonLatch[i], i == 2 ? -1 : 0);
      EXPECT_EQ(tb.c.win.ButtonHover[i], 0);
      EXPECT_TRUE(tb.m.AnNiu(i).Visible);
    }
  }
}

TEST(TableLayoutTest, ClaimButtonsPicturesAndStates) {
  Table tb;
  // Entry 0 expects no picture at all, since 0 is what the fixture reports for an empty image. The
  // remaining entries are the pictures the layout loads.
  const int pictures[] = {0, 144, 147, 150, 153, 504, 505};
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(tb.pictureOf(tb.m.Operation(i)), pictures[i]) << "Operation(" << i << ")";
    // Both flags have to be off: a button that is merely hidden but enabled fails here too.
    EXPECT_FALSE(tb.m.Operation(i).Visible || tb.m.Operation(i).Enabled);
  }
}

TEST(TableLayoutTest, CreatedMembersAndTheirVisibility) {
  // ClearTable is not called, so the states below come from the start and the layout alone and not
  // from clearing a hand.
  Table tb;
  MainForm& m = tb.m;
  // Index 0 is left out of this loop, which looks at the members for the other three seats: their
  // portraits and labels show at once, their OK marks do not.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(m.Tou(i).Visible && m.Nid(i).Visible && m.Cash(i).Visible && m.Level(i).Visible);
    EXPECT_FALSE(m.OK(i).Visible);
  }
  for (int i = 3; i <= 5; ++i) EXPECT_FALSE(m.Speak(i).Visible);
  EXPECT_TRUE(m.Speak(3).Stretch);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(m.operZ(i).Visible || m.operZ(i).Enabled);
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(m.img_ShangTai(i).Visible);
  // The upper bound is checked as well, so an eighth element beyond index 7 would be noticed even
  // if it were hidden.
  EXPECT_EQ(m.img_ShangTai.UBound(), 7);
  EXPECT_FALSE(m.HX_Image.Visible || m.HXP_Image.Visible || m.imgShowHuangGang.Visible || m.ZhiNan.Visible);
  EXPECT_TRUE(m.Bank.Visible && m.Bird.Visible && m.Chat.Visible && m.Sysmsg(0).Visible && m.Sysmsg(1).Visible);
  // Going through base-class pointers lets the loop name the control in the failure message, which
  // the joined conditions above cannot do.
  for (rt::Control* ctl : std::initializer_list<rt::Control*>{&m.imgBeishu, &m.lblDifen, &m.Imgwealth, &m.lbwealth,
                                                               &m.imgsezi(0), &m.imgsezi(1), &m.lbfont(0)})
    EXPECT_FALSE(ctl->Visible) << ctl->Name;
  EXPECT_EQ(m.lblDifen.Font.Size, 18);
  EXPECT_EQ(m.lbwealth.Font.Size, 18);
  // The seats' wealth figures are expected to be zero for all four seats once the layout has run.
  EXPECT_EQ(tb.c.table.SeatWealth, (std::array<std::int32_t, 4>{}));
}

// The tile images lie above everything placed before them, in index order with 0 on top, and
// the dice store holds the faces and the tumbling frames.
TEST(TableLayoutTest, TileImagesAndTheDiceStore) {
  Table tb;
  std::vector<int> order = tb.tileOrder();
  ASSERT_EQ(order.size(), 136u);
  // From back to front the order is 1, 2, up to 135, and then 0, so a higher index covers a lower
  // one, except that image 0 covers them all.
  for (int i = 0; i < 135; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(order.back(), 0);
  for (int i = 0; i < 136; ++i) EXPECT_FALSE(tb.m.MJ_Image(i).Visible);
  // Image 1 is the rearmost tile, so a control below it is below every tile.
  EXPECT_GT(tb.stack(tb.m.MJ_Image(1)), tb.stack(tb.m.HX_Image));
  EXPECT_GT(tb.stack(tb.m.MJ_Image(1)), tb.stack(tb.m.Operation(6)));
  // The store runs from index 0 to 15: the first six are the faces, so value 3 is at index 2 with
  // picture 163, and indexes 6 to 15 are the tumbling frames 167 to 176.
  for (int i = 0; i <= 15; ++i) {
    EXPECT_EQ(tb.pictureOf(tb.m.SZ_Image(i)), 161 + i);
    EXPECT_FALSE(tb.m.SZ_Image(i).Visible);
  }
  // The option markers are brought in front of the tiles after them.
  EXPECT_GT(tb.stack(tb.m.imgsezi(1)), tb.stack(tb.m.MJ_Image(0)));
  EXPECT_GT(tb.stack(tb.m.MJ_Image(0)), tb.stack(tb.m.lbfont(0))) << "the captions are not brought to the front";
}

}  // namespace

/*
 * Checks the scoreboard and the leader board, first as designed and then in use. Each test builds
 * its own Report (or Rows, a Report with five hands already listed), so nothing carries over
 * between tests. Input mostly goes through the simulated mouse and keyboard, while some steps set
 * list properties or call a handler directly. The boards meet in the double-click test, where a
 * row of the leader board brings a saved hand back onto the scoreboard.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "settlement/Boards.h"
#include "settlement/RoundRecords.h"

using namespace reporttest;

namespace {

// One expected position. It holds a reference to the control, so the form must outlive the list. A
// negative width or height means that size is not compared, as for the labels, whose rows give -1.
struct Rect {
  const char* what;
  const rt::Control& control;
  double left, top, width, height;
};

void expectRects(const std::vector<Rect>& rects) {
  for (const Rect& r : rects) {
    // All rows share the same checks, so the trace is what tells which control failed.
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.control.Left, r.left);
    EXPECT_EQ(r.control.Top, r.top);
    if (r.width >= 0) {
      EXPECT_EQ(r.control.Width, r.width);
    }
    if (r.height >= 0) {
      EXPECT_EQ(r.control.Height, r.height);
    }
    EXPECT_TRUE(r.control.Visible);
  }
}

TEST(ScoreBoard, IsDesignedInFourColumns) {
  Report r;
  ScoreForm& s = r.c.Score();
  EXPECT_EQ(s.Caption, "战绩板");
  EXPECT_EQ(s.Width, 9705);
  EXPECT_EQ(s.Height, 7065);
  EXPECT_EQ(s.BorderStyle, 0);
  EXPECT_FALSE(s.ShowInTaskbar);
  EXPECT_EQ(s.Picture.name(), "Score");
  EXPECT_EQ(s.Opacity, 200);
  expectRects({{"Tou(0)", s.Tou(0), 90, 390, 675, 615},
               {"Tou(3)", s.Tou(3), 7350, 390, 675, 615},
               {"ID(1)", s.ID(1), 3210, 600, -1, -1},
               {"ID(3)", s.ID(3), 8040, 600, -1, -1},
               {"State(0)", s.State(0), 60, 1170, 2300, 4890},
               {"State(2)", s.State(2), 4890, 1170, 2300, 4890},
               {"State(4)", s.State(4), 90, 6210, 2300, 750},
               {"State(7)", s.State(7), 7320, 6210, 2300, 750},
               {"Image1(0)", s.Image1(0), 9000, 90, 315, 255},
               {"Image1(1)", s.Image1(1), 9300, 60, 315, 285}});
  // The eight lists work in pairs: State(0) to State(3) are the tall upper ones and State(4) to
  // State(7) the low ones beneath, so seat i owns State(i) and State(i + 4).
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(s.ID(i).Caption, "玩家" + std::to_string(i));
    EXPECT_EQ(s.ID(i).ForeColor, rt::rgb(255, 255, 128));
    EXPECT_EQ(s.ID(i).Font.Size, 10.5);
    EXPECT_TRUE(s.ID(i).Font.Bold && s.ID(i).AutoSize);
    EXPECT_TRUE(s.Tou(i).Stretch);
    const rt::ListBox& items = s.State(i);
    const rt::ListBox& final = s.State(i + 4);
    EXPECT_EQ(items.Font.Size, 9);
    EXPECT_EQ(final.Font.Size, 12);
    EXPECT_EQ(final.ForeColor, rt::rgb(255, 0, 0));
    for (const rt::ListBox* l : {&items, &final}) {
      EXPECT_EQ(l->BackColor, rt::rgb(255, 192, 128));
      EXPECT_EQ(l->Font.Name, "宋体");
      EXPECT_EQ(l->Font.Charset, 134);
      EXPECT_TRUE(l->Font.Bold);
    }
  }
  EXPECT_EQ(s.Image1(1).MousePointer, 99);
}

TEST(ScoreBoard, ClosesByItsCloseButtonAndIsDraggedByItsSurface) {
  Report r;
  ScoreForm& s = r.c.Score();
  s.Show();
  r.c.rt.input.click(s.Image1(0));
  EXPECT_TRUE(s.Visible) << "the left mark has no action";
  // The press lands on the form's own surface. The drag is expected to become one system move
  // request, with no form left holding the mouse capture.
  r.c.rt.input.mouseDown(s, 300, 20);
  EXPECT_EQ(s.systemMoveRequests, 1);
  EXPECT_EQ(r.c.rt.input.captured().form, nullptr);
  r.c.rt.input.mouseUp(s, 300, 20);
  r.c.rt.input.click(s.Image1(1));
  EXPECT_FALSE(s.Visible);
}

TEST(ScoreBoard, F1HidesTheTableAndTheHall) {
  Report r;
  r.c.win.HallTitle = "Pelmora";
  r.t.v.hall.open("Pelmora");
  ScoreForm& s = r.c.Score();
  // These three forms are used first, so that the isLoaded checks at the end are about forms F1
  // had to unload, not ones that were never opened.
  r.c.Talk();
  r.c.huifu();
  r.c.Information();
  r.c.rt.input.mouseDown(s, 100, 100);  // the focus in a list
  r.c.rt.input.mouseUp(s, 100, 100);
  // F2 is the counter-check: the board must stay in its normal state, which shows that the
  // minimising below comes from F1 and not from just any key.
  r.c.rt.input.keyDown(s, rt::vk::F2);
  EXPECT_EQ(s.windowState(), 0);
  r.c.rt.input.keyDown(s, rt::vk::F1);
  EXPECT_EQ(s.windowState(), 1);
  EXPECT_EQ(r.m.windowState(), 1);
  EXPECT_FALSE(r.c.Talk.isLoaded());
  EXPECT_FALSE(r.c.huifu.isLoaded());
  EXPECT_FALSE(r.c.Information.isLoaded());
  // The hall is open under the same title as HallTitle, and exactly one request must reach it; a
  // second one would fail here.
  ASSERT_EQ(r.t.v.hall.requests.size(), 1u);
  EXPECT_EQ(r.t.v.hall.requests[0].what, "minimise");
}

TEST(LeaderBoard, IsDesignedWithTheHandColumnAndFourSeats) {
  Report r;
  HeroForm& h = r.c.Hero();
  EXPECT_EQ(h.Caption, "英雄榜");
  EXPECT_EQ(h.Width, 9825);
  EXPECT_EQ(h.Height, 6810);
  EXPECT_EQ(h.Picture.name(), "Hero");
  EXPECT_EQ(h.Opacity, 200);
  EXPECT_FALSE(h.Visible);
  EXPECT_EQ(h.windowState(), 0);
  EXPECT_EQ(h.Label1.Caption, "局 数");
  EXPECT_EQ(h.Label3.Caption, "点击查看详细战绩");
  EXPECT_EQ(h.Label3.ForeColor, rt::rgb(0, 0, 255));
  EXPECT_EQ(h.Label2.Caption, "输赢总分：");
  EXPECT_EQ(h.Label2.ForeColor, rt::rgb(255, 0, 0));
  expectRects({{"Label1", h.Label1, 720, 480, -1, -1},
               {"Label3", h.Label3, 240, 720, -1, -1},
               {"Num", h.Num, 120, 1080, 1815, 4650},
               {"Tou(1)", h.Tou(1), 3960, 360, 615, 615},
               {"ID(2)", h.ID(2), 6480, 480, -1, -1},
               {"Grade(0)", h.Grade(0), 2040, 1080, 1815, 4650},
               {"Grade(2)", h.Grade(2), 5880, 1080, 1935, 4650},
               {"Label2", h.Label2, 480, 6120, -1, -1},
               {"sumScore(3)", h.sumScore(3), 8040, 6120, 1695, 375},
               {"Image1(1)", h.Image1(1), 9360, 120, 375, 255}});
  EXPECT_EQ(h.sumScore(1).Alignment, 2);
  EXPECT_EQ(h.sumScore(1).Font.Size, 12);
  EXPECT_EQ(h.Grade(3).BackColor, rt::rgb(255, 192, 128));
  EXPECT_EQ(h.Num.Font.Size, 10.5);
  EXPECT_EQ(h.ID(0).Caption, "玩家0");

  h.Show();
  r.c.rt.input.click(h.Image1(0));
  EXPECT_TRUE(h.Visible);
  r.c.rt.input.mouseDown(h, 20, 20);
  EXPECT_EQ(h.systemMoveRequests, 1);
  r.c.rt.input.mouseUp(h, 20, 20);
  r.c.rt.input.click(h.Image1(1));
  EXPECT_FALSE(h.Visible);
}

// A report whose leader board lists five hands. Each cell is hand * 10 + seat, so hand 3 of seat 1
// reads "31" and sits at ListIndex 2, because rows count from 0 and hands from 1.
struct Rows : Report {
  Rows() {
    HeroForm& h = c.Hero();
    for (int hand = 1; hand <= 5; ++hand) {
      h.Num.AddItem(std::to_string(hand));
      for (int s = 0; s <= 3; ++s) h.Grade(s).AddItem(std::to_string(hand * 10 + s));
    }
  }
};

TEST(LeaderBoard, AClickedRowIsSelectedAndScrolledInEveryColumn) {
  Rows r;
  HeroForm& h = r.c.Hero();
  // Selection and scroll position are set by hand and the handler is called directly; the loop
  // then looks at the other four lists, since Grade(2) is the source.
  h.Grade(2).ListIndex = 3;
  h.Grade(2).TopIndex = 1;
  h.Grade_Click(2);
  for (const rt::ListBox* l : {&h.Num, &h.Grade(0), &h.Grade(1), &h.Grade(3)}) {
    EXPECT_EQ(l->ListIndex, 3);
    EXPECT_EQ(l->TopIndex, 1);
  }
  // The same the other way round, starting from the hand column and this time through a simulated
  // click.
  h.Num.ListIndex = 0;
  h.Num.TopIndex = 0;
  r.c.rt.input.click(h.Num);
  for (int s = 0; s <= 3; ++s) EXPECT_EQ(h.Grade(s).ListIndex, 0);
}

TEST(LeaderBoard, ADoubleClickShowsThatHandOnTheScoreboard) {
  Rows r;
  // The player's name is set before saving because the record must bring it back along with the
  // list; it is checked further down as the caption of ID(0).
  r.c.table.BoardPlayers[0] = {"Alice", "1"};
  r.c.Score().State(0).AddItem("third hand");
  SaveRoundRecord(r.c, 3);
  // With the list emptied after saving, "third hand" can only reappear from the record. Moving the
  // form to 0, 0 likewise makes the later check of Top depend on the board being placed anew.
  r.c.Score().State(0).Clear();
  r.c.Score().Left = r.c.Score().Top = 0;
  HeroForm& h = r.c.Hero();
  // Index 2 is the third row, so the record saved as hand 3 is the one that must appear.
  h.Grade(1).ListIndex = 2;
  // Two clicks in a row on the same list make up the double click.
  r.c.rt.input.click(h.Grade(1));
  r.c.rt.input.click(h.Grade(1));
  ScoreForm& s = r.c.Score();
  EXPECT_TRUE(s.Visible);
  EXPECT_EQ(s.State(0).items(), (Lines{"third hand"}));
  EXPECT_EQ(s.ID(0).Caption, "Alice");
  // The board is centred vertically on Pic1, in the main form's coordinates. If Pic1 were 8065
  // high, the 7065 high board would start (8065 - 7065) / 2 = 500 below its top edge.
  EXPECT_DOUBLE_EQ(s.Top, r.m.Top + r.m.Pic1.Top + (r.m.Pic1.Height - s.Height) / 2);

  s.Hide();
  s.ID(0).Caption = "unchanged";
  // -1 is the list's value for no selection. The row is turned into a hand by adding 1, giving
  // hand 0, for which nothing was saved: the board still opens, but its old caption stays.
  h.Num.ListIndex = -1;
  h.ShowRow(h.Num.ListIndex);
  EXPECT_TRUE(s.Visible);
  EXPECT_EQ(s.ID(0).Caption, "unchanged") << "no row selected loads hand 0";
}

TEST(Boards, GoEmptyAndHiddenWhenTheTableGoesIdle) {
  Rows r;
  HeroForm& h = r.c.Hero();
  ScoreForm& s = r.c.Score();
  rt::Picture avatar = r.c.rt.pictures.byId(191);
  // Everything is filled before clearing, so that each emptiness check below would fail if Clear
  // skipped that control. Num and the Grade lists already have their rows from the fixture.
  for (int i = 0; i <= 3; ++i) {
    h.Tou(i).setPicture(avatar);
    s.Tou(i).setPicture(avatar);
    h.ID(i).Caption = s.ID(i).Caption = "name";
    h.sumScore(i).Caption = "10金币";
    s.State(i).AddItem("x");
    s.State(i + 4).AddItem("y");
  }
  h.Show();
  s.Show();
  h.Clear();
  s.Clear();
  // Clear also has to hide the boards, which is why both were shown just before.
  EXPECT_FALSE(h.Visible || s.Visible);
  EXPECT_EQ(h.Num.ListCount(), 0);
  for (int i = 0; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(h.Tou(i).picture().empty() && s.Tou(i).picture().empty());
    EXPECT_EQ(h.ID(i).Caption, "");
    EXPECT_EQ(s.ID(i).Caption, "");
    EXPECT_EQ(h.sumScore(i).Caption, "");
    EXPECT_EQ(h.Grade(i).ListCount(), 0);
    // Counts cannot be negative, so a sum of 0 proves that both lists of the seat are empty.
    EXPECT_EQ(s.State(i).ListCount() + s.State(i + 4).ListCount(), 0);
  }
}

}  // namespace

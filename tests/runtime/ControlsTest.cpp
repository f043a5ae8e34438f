/*
 * Checks the form and control model on rt::VirtualRuntime: input goes in through rt::Input, and
 * handlers or properties show where it ended up. The ControlsTest cases share the layout of Board,
 * built on the first board() call of a test, and the expected hits and coordinates follow from its
 * numbers. Separate tests cover list and text boxes, code page conversion and number rules, and
 * the last one covers the change counts that controls and the whole model keep.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace {

// A small form: a surface with two images, a label and a windowed list, like the table window.
struct Board : rt::Form {
  // Runs after the members exist, so it can place them and tile 0 right away. Children of the
  // surface are placed in pixels: back covers 0..100 and front 50..150 both ways, so they overlap
  // in 50..100. A form position is a surface position plus 10, hence sums such as 10 + 70 in the
  // tests.
  explicit Board(rt::Forms& forms) : rt::Form(forms, "Board") {
    Caption = "board";
    surface.Move(150, 150, 3000, 3000);  // twips: 10,10 .. 210,210 pixels
    back.Move(0, 0, 100, 100);
    front.Move(50, 50, 100, 100);
    list.Move(120, 0, 60, 60);
    list.Visible = true;
    tiles(0).Move(0, 150, 10, 10);
  }
  void Form_Load() override { ++loads; }
  // The surface is declared first because the controls below take it as their container when they
  // are constructed. back comes before front, which puts front on top at the start.
  rt::PictureBox surface{*this, "surface"};
  rt::ListBox list{surface, "list"};
  rt::Image back{surface, "back"};
  rt::Image front{surface, "front"};
  rt::ControlArray<rt::Image> tiles{surface, "tiles"};
  int loads = 0;
  int designValue = 7;
};

struct ControlsTest : ::testing::Test {
  rt::VirtualRuntime v;
  // The form is made by this function on each load, not with the fixture. v is declared before it,
  // so the runtime outlives the form.
  rt::FormRef<Board> board{[this] { return std::make_unique<Board>(v.rt.forms); }};
  rt::Input& input() { return v.rt.input; }
};

TEST_F(ControlsTest, FormLoadsOnFirstTouchAndComesBackWithItsDesignAfterUnload) {
  EXPECT_FALSE(board.isLoaded());
  EXPECT_TRUE(v.rt.forms.all().empty());
  board().designValue = 9;
  board().designValue += 1;
  EXPECT_EQ(board().loads, 1);
  EXPECT_EQ(v.rt.forms.byCaption("board"), board.loaded());
  board.Unload();
  EXPECT_EQ(v.rt.forms.byCaption("board"), nullptr);
  // Unload dropped the old object, so this call builds a new Board: the 10 set above is gone, and
  // loads has counted only the new Form_Load.
  EXPECT_EQ(board().designValue, 7);
  EXPECT_EQ(board().loads, 1);
}

TEST_F(ControlsTest, StackingOrderKeepsWindowedControlsAboveWindowlessOnes) {
  Board& b = board();
  EXPECT_EQ(input().hitTest(b, 12 + 70, 12).control, &b.back);  // only the back image there
  EXPECT_EQ(input().hitTest(b, 10 + 70, 10 + 70).control, &b.front);
  b.back.ZOrder(0);
  EXPECT_EQ(input().hitTest(b, 10 + 70, 10 + 70).control, &b.back);
  b.back.ZOrder(1);
  // Index 0 is the bottom of the stack: ZOrder(1) sends a control to the back, ZOrder(0) brings it
  // to the front.
  EXPECT_EQ(b.surface.stackIndex(&b.back), 0);
  // The list lies over both images whatever their order.
  b.front.Move(100, 0, 100, 100);
  b.front.ZOrder(0);
  // Surface position 130,10 lies both in the list, 120..180 by 0..60, and in the moved front,
  // which is topmost among the images yet below the list.
  EXPECT_EQ(input().hitTest(b, 10 + 130, 10 + 10).control, &b.list);
  EXPECT_EQ(b.surface.windowedChildren().size(), 1u);
  EXPECT_EQ(b.surface.windowlessChildren().back(), &b.front);
}

TEST_F(ControlsTest, HiddenAndDisabledControls) {
  Board& b = board();
  std::vector<std::string> got;
  b.front.MouseDown = [&](int, const rt::MouseArgs&) { got.push_back("front"); };
  b.back.MouseDown = [&](int, const rt::MouseArgs&) { got.push_back("back"); };
  b.surface.MouseDown = [&](int, const rt::MouseArgs& m) {
    got.push_back("surface " + std::to_string(static_cast<int>(m.X)) + "," + std::to_string(static_cast<int>(m.Y)));
  };
  b.front.Enabled = false;  // passes its events to the container, not to the image below
  input().mouseDown(b, 10 + 70, 10 + 70);
  input().mouseUp(b, 10 + 70, 10 + 70);
  b.front.Visible = false;  // invisible: the image below gets them
  input().mouseDown(b, 10 + 70, 10 + 70);
  input().mouseUp(b, 10 + 70, 10 + 70);
  EXPECT_EQ(got, (std::vector<std::string>{"surface 70,70", "back"}));
}

TEST_F(ControlsTest, PressCapturesTheMouseAndClickNeedsAReleaseOverTheControl) {
  Board& b = board();
  int clicks = 0;
  std::vector<double> movesX;
  b.back.Click = [&](int) { ++clicks; };
  b.back.MouseMove = [&](int, const rt::MouseArgs& m) { movesX.push_back(m.X); };
  input().mouseDown(b, 20, 20);
  input().mouseMove(b, 300, 20, 1);  // outside, still captured
  input().mouseUp(b, 300, 20);
  EXPECT_EQ(clicks, 0);
  // The captured move is reported relative to back, even outside it: 300 - 10 = 290.
  EXPECT_EQ(movesX, (std::vector<double>{290}));
  input().mouseDown(b, 20, 20);
  input().mouseUp(b, 20, 20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, SecondClickOfADoubleClickIsDblClick) {
  Board& b = board();
  b.front.Visible = false;
  int clicks = 0, doubles = 0;
  b.back.Click = [&](int) { ++clicks; };
  input().click(b.back);
  input().click(b.back);
  EXPECT_EQ(clicks, 2);  // no DblClick handler: two clicks
  b.back.DblClick = [&](int) { ++doubles; };
  input().click(b.back);
  input().click(b.back);
  // The pair adds one Click for its first half and one DblClick for its second, so clicks goes
  // from 2 to 3.
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(doubles, 1);
  v.loop.runForMs(600);
  input().click(b.back);
  EXPECT_EQ(clicks, 4);
}

TEST_F(ControlsTest, ControlArrayLoadCopiesMemberZeroHiddenAndInFront) {
  Board& b = board();
  b.tiles(0).Stretch = true;
  b.tiles(0).Tag = "t";
  std::vector<int> clicked;
  // Set before Load so that the copy takes the handler along; it is passed the index of the member
  // clicked, 3 here.
  b.tiles(0).Click = [&](int i) { clicked.push_back(i); };
  b.tiles.Load(3);
  rt::Image& t3 = b.tiles(3);
  EXPECT_FALSE(t3.Visible);
  EXPECT_TRUE(t3.Stretch);
  EXPECT_EQ(t3.Tag, "t");
  EXPECT_EQ(t3.Index, 3);
  EXPECT_EQ(&t3.container(), &b.surface);
  EXPECT_EQ(b.surface.windowlessChildren().back(), &t3);
  t3.Visible = true;
  t3.Move(150, 150, 10, 10);
  input().click(t3);
  EXPECT_EQ(clicked, (std::vector<int>{3}));
  // Loading an index twice, using one that is not loaded and unloading member 0 are all faults.
  EXPECT_THROW(b.tiles.Load(3), rt::RuntimeFault);
  EXPECT_THROW(b.tiles(2), rt::RuntimeFault);
  b.tiles.Unload(3);
  EXPECT_FALSE(b.tiles.exists(3));
  EXPECT_THROW(b.tiles.Unload(0), rt::RuntimeFault);
}

TEST_F(ControlsTest, KeyPreviewSendsKeysToTheFormFirst) {
  Board& b = board();
  std::vector<std::string> got;
  b.FormKeyDown = [&](int, int& k, int) { got.push_back("form " + std::to_string(k)); };
  b.list.KeyDown = [&](int, int& k, int) { got.push_back("list " + std::to_string(k)); };
  input().click(b.list);  // gives it the focus
  input().keyDown(b, rt::vk::F1);
  b.KeyPreview = true;
  input().keyDown(b, rt::vk::F2);
  // F1 is 112 and F2 is 113. Without KeyPreview only the focused list gets the key; with it the
  // form gets the key first and the list still gets it after.
  EXPECT_EQ(got, (std::vector<std::string>{"list 112", "form 113", "list 113"}));
}

TEST_F(ControlsTest, StretchedImagesKeepTheirSizeUnstretchedTakeThePictureSize) {
  auto data = std::make_shared<rt::PictureData>();
  data->width = 24;
  data->height = 30;
  rt::Picture p(data);
  Board& b = board();
  b.back.Stretch = true;
  b.back.setPicture(p);
  EXPECT_EQ(b.back.Width, 100);
  b.front.setPicture(p);
  EXPECT_EQ(b.front.Width, 24);
  EXPECT_EQ(b.front.Height, 30);
  rt::Image onForm(b, "onForm");  // a twips container: 15 twips a pixel
  onForm.setPicture(p);
  EXPECT_EQ(onForm.Width, 360);
}

TEST(ListBoxTest, ListAddRemoveAndFaults) {
  rt::VirtualRuntime v;
  rt::Form f(v.rt.forms, "f");
  rt::ListBox l(f, "l");
  l.AddItem("a");
  l.AddItem("c");
  l.AddItem("b", 1);
  EXPECT_EQ(l.items(), (std::vector<std::string>{"a", "b", "c"}));
  // Reading one past the last item, index 3 of 3 items, gives empty text; index 4 is a fault.
  EXPECT_EQ(l.List(3), "");
  EXPECT_THROW(l.List(4), rt::RuntimeFault);
  l.RemoveItem(0);
  EXPECT_EQ(l.List(0), "b");
  EXPECT_THROW(l.RemoveItem(5), rt::RuntimeFault);
  rt::TextBox t(f, "t");
  t.MaxLength = 3;
  int changes = 0;
  t.Change = [&](int) { ++changes; };
  t.setText("中文字符");
  // MaxLength counts characters, not bytes: three of the four remain. Setting that same text again
  // raises no Change, so the count stays 1.
  EXPECT_EQ(t.text(), "中文字");
  t.setText("中文字");
  EXPECT_EQ(changes, 1);
}

TEST(CodePageTest, GbkRoundTripAndCharactersOutsideIt) {
  std::string text = "Quorvan麻将 东风 3条";
  std::string gbk = rt::CodePage::toAnsi(text);
  // ASCII takes one byte and each Chinese character two, 20 in all.
  EXPECT_EQ(gbk.size(), 7 + 4 + 1 + 4 + 1 + 1 + 2);
  EXPECT_EQ(static_cast<unsigned char>(gbk[7]), 0xC2);  // 麻 = C2 E9
  EXPECT_EQ(rt::CodePage::fromAnsi(gbk), text);
  EXPECT_EQ(rt::CodePage::toAnsi("a😀b"), "a?b");
  EXPECT_EQ(rt::CodePage::fromAnsi(std::string("x\xC2", 2)), "x?");  // a lead byte cut off
  EXPECT_EQ(rt::utf8Length("麻将ab"), 4u);
  EXPECT_EQ(rt::utf8Sub("麻将ab", 1, 2), "将a");
}

TEST(VbTest, RoundingNumberTextAndLeadingNumbers) {
  EXPECT_EQ(rt::roundHalfEven(37.5), 38);
  EXPECT_EQ(rt::roundHalfEven(36.5), 36);
  EXPECT_EQ(rt::roundHalfEven(-2.5), -2);
  // The range applies after rounding: 32767.5 rounds to 32768, one too many, while -32768.4 rounds
  // to -32768 and fits.
  EXPECT_THROW(rt::toInt16(32767.5), rt::RuntimeFault);
  EXPECT_EQ(rt::toInt16(-32768.4), -32768);
  EXPECT_EQ(rt::numberText(100000), "100000");
  EXPECT_EQ(rt::numberText(1.5), "1.5");
  EXPECT_EQ(rt::numberText(-0.25), "-0.25");
  EXPECT_EQ(rt::numberText(1e16), "1E+16");
  EXPECT_EQ(rt::leadingNumber(" 12abc"), 12);
  EXPECT_EQ(rt::leadingNumber("&HFF"), 255);
  // Four hex digits are read as a signed 16-bit number: FFFF is -1, while FF stays 255.
  EXPECT_EQ(rt::leadingNumber("&HFFFF"), -1);
  EXPECT_EQ(rt::leadingNumber("abc"), 0);
  EXPECT_EQ(rt::leadingNumber("inf"), 0);
}

}  // namespace

namespace {

// Each change to what shows counts on the control (or the container's layout) and on the
// model's total; an assignment of the same value, and what does not show, count nothing.
TEST_F(ControlsTest, ChangesToWhatShowsAreCountedOnTheirObjectAndInTotal) {
  Board& b = board();
  rt::Label& label = *new rt::Label(b.surface, "label");
  // Frees the label when the test ends, ahead of the fixture's board that contains it.
  std::unique_ptr<rt::Label> own(&label);
  b.tiles.Load(1);
  rt::Image& copy = b.tiles(1);
  struct Case {
    const char* what;
    std::function<void()> change;
    const rt::Revision* counted;  // nullptr: nothing counts
  };
  // The cases run in order on one board, so each repeat relies on the entry before it having set
  // the same value.
  const std::vector<Case> cases = {
      {"move", [&] { b.back.Move(5, 5); }, &b.back.revision()},
      {"the same place again", [&] { b.back.Move(5, 5); }, nullptr},
      {"hide", [&] { b.front.Visible = false; }, &b.front.revision()},
      {"caption", [&] { label.Caption = "东"; }, &label.revision()},
      {"the same caption", [&] { label.Caption = std::string("东"); }, nullptr},
      {"font size", [&] { label.Font.Size = 12; }, &label.revision()},
      {"a loaded copy's place", [&] { copy.Left += 30; }, &copy.revision()},
      {"list items", [&] { b.list.AddItem("x"); }, &b.list.revision()},
      {"stacking order", [&] { b.back.ZOrder(0); }, &b.surface.layout()},
      {"already in front", [&] { b.back.ZOrder(0); }, nullptr},
      {"box background", [&] { b.surface.BackColor = rt::rgb(1, 2, 3); }, &b.surface.layout()},
      {"form caption", [&] { b.Caption = "another"; }, &b.layout()},
      {"a tag, which does not show", [&] { b.back.Tag = "t"; }, nullptr},
  };
  for (const Case& c : cases) {
    std::uint64_t total = v.rt.forms.changes();
    std::uint64_t before = c.counted ? c.counted->count() : 0;
    c.change();
    if (c.counted) {
      EXPECT_GT(v.rt.forms.changes(), total) << c.what;
      // The revision takes the model's new total as its count rather than keeping a tally of its
      // own, so the two are equal right after a change.
      EXPECT_EQ(c.counted->count(), v.rt.forms.changes()) << c.what;
      EXPECT_NE(c.counted->count(), before) << c.what;
    } else {
      EXPECT_EQ(v.rt.forms.changes(), total) << c.what;
    }
  }
}

}  // namespace

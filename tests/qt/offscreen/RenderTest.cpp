// The forms on screen: windowless controls painted in their stacking order, windowed controls
// as widgets above them, stretched and natural-size pictures, labels, and mouse and keys
// going back into the model through real Qt events.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "runtime/qt/QtRuntime.h"
#include "support/QtTestApp.h"
#include "support/TestGif.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A form holding a table-like picture box with a few controls on it (pixels inside the box).
struct TestForm : rt::Form {
  explicit TestForm(rt::Forms& forms) : rt::Form(forms, "TestForm") {
    Width = 200 * 15;
    Height = 120 * 15;
    Pic.Move(0, 0, 200 * 15, 120 * 15);
    Pic.BackColor = rt::rgb(0, 0, 255);
    text.Visible = false;
  }
  rt::PictureBox Pic{*this, "Pic"};
  rt::Image a{Pic, "a"};
  rt::Image b{Pic, "b"};
  rt::Label lab{Pic, "lab"};
  rt::ListBox list{Pic, "list"};
  rt::TextBox text{Pic, "text"};
};

struct RenderTest : ::testing::Test {
  // The QApplication comes before the runtime built on it.
  QApplication& app = qttest::app();

  QRgb at(rt::Form& f, int x, int y) { return q.forms.render(f).pixel(x, y) & 0xFFFFFF; }
  QWidget* surfaceAt(rt::Form& f, QPoint p) {
    QWidget* w = q.forms.windowOf(f);
    QWidget* child = w->childAt(p);
    return child ? child : w;
  }

  rtqt::QtRuntime q{{}};
  qttest::TestPictures pics{{qttest::solid(1, 40, 40, kRed), qttest::solid(2, 40, 40, kGreen),
                             qttest::GifSpec{3, "", 10, 10, {kRed, kGreen, kBlue, kWhite},
                                             [](int x, int y) { return (x >= 5 ? 1 : 0) + (y >= 5 ? 2 : 0); }}}};
  TestForm f{q.rt.forms};
};

TEST_F(RenderTest, WindowlessItemsFollowTheStackingOrderAndWindowedControlsLieAbove) {
  f.a.setPicture(pics.store().byId(1));
  f.a.Move(10, 10);
  f.b.setPicture(pics.store().byId(2));
  f.b.Move(30, 30);
  f.list.Visible = false;
  f.Show();

  EXPECT_EQ(at(f, 35, 35), kGreen);  // b was made later: in front
  EXPECT_EQ(at(f, 15, 15), kRed);
  EXPECT_EQ(at(f, 100, 100), kBlue);  // the box's own background
  f.a.ZOrder(0);
  EXPECT_EQ(at(f, 35, 35), kRed);
  f.a.ZOrder(1);
  EXPECT_EQ(at(f, 35, 35), kGreen);

  // A list box is a real widget, always above the windowless items, whatever their order.
  f.list.Move(20, 20, 60, 60);
  f.list.BackColor = rt::rgb(255, 255, 255);
  f.list.Visible = true;
  f.a.ZOrder(0);
  f.b.ZOrder(0);
  EXPECT_EQ(at(f, 45, 45), kWhite);
  EXPECT_EQ(at(f, 15, 15), kRed);  // outside the list: the items still show
  QWidget* w = surfaceAt(f, QPoint(45, 45));
  EXPECT_TRUE(w->inherits("QListWidget") || (w->parentWidget() && w->parentWidget()->inherits("QListWidget")));

  // Hidden controls are not drawn.
  f.list.Visible = false;
  EXPECT_EQ(at(f, 65, 65), kGreen);
  f.b.Visible = false;
  EXPECT_EQ(at(f, 65, 65), kBlue);
}

TEST_F(RenderTest, StretchedPicturesFillTheImageAndUnstretchedOnesKeepTheirSize) {
  f.a.Stretch = true;
  f.a.Move(10, 10, 40, 20);
  f.a.setPicture(pics.store().byId(3));
  f.b.Stretch = false;
  f.b.Move(100, 10, 40, 20);
  f.b.setPicture(pics.store().byId(3));
  f.list.Visible = false;
  f.Show();

  EXPECT_DOUBLE_EQ(f.a.Width, 40);
  EXPECT_DOUBLE_EQ(f.b.Width, 10);  // took the picture's natural size
  EXPECT_DOUBLE_EQ(f.b.Height, 10);
  // Stretched: the four quadrants fill 40 x 20.
  EXPECT_EQ(at(f, 12, 12), kRed);
  EXPECT_EQ(at(f, 45, 12), kGreen);
  EXPECT_EQ(at(f, 12, 27), kBlue);
  EXPECT_EQ(at(f, 45, 27), kWhite);
  // Natural size: 10 x 10, the rest of the old rectangle is the background.
  EXPECT_EQ(at(f, 101, 11), kRed);
  EXPECT_EQ(at(f, 108, 18), kWhite);
  EXPECT_EQ(at(f, 125, 12), kBlue);
}

// A picture drawn again at the small table's size is drawn from that copy, pixel for pixel from
// the nearest whole pixel, where it is stretched into a place of that size give or take a
// pixel; into any other place the picture itself is stretched.
TEST_F(RenderTest, AStretchedPictureWithACopyOfThePlacesSizeIsDrawnFromTheCopyPixelForPixel) {
  auto checkerboard = [](int x, int y) { return (x + y) % 2; };
  qttest::TestPictures set{{qttest::solid(4, 40, 40, kRed),
                            qttest::GifSpec{4, "", 31, 16, {kGreen, kWhite}, checkerboard, true}}};
  rt::Picture pic = set.store().byId(4);
  ASSERT_EQ(pic.width(), 40);
  ASSERT_TRUE(pic.data()->small);
  f.a.Stretch = f.b.Stretch = true;
  f.a.Move(10.4, 50.3, 31.3, 15.6);
  f.a.setPicture(pic);
  f.b.Move(100, 10, 31, 30);
  f.b.setPicture(pic);
  f.list.Visible = false;
  f.Show();

  QImage shot = q.forms.render(f);
  int wrong = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 31; ++x)
      wrong += (shot.pixel(10 + x, 50 + y) & 0xFFFFFF) != (checkerboard(x, y) ? kWhite : kGreen);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(at(f, 41, 58), kBlue);  // right of the copy: the box
  EXPECT_EQ(at(f, 115, 25), kRed);  // the place's height is no copy's: the picture stretched
}

TEST_F(RenderTest, LabelsPaintTheirBackStyleAndCaptionInTheirColour) {
  f.lab.Move(120, 40, 70, 30);
  f.lab.BackStyle = 1;
  f.lab.BackColor = rt::rgb(255, 255, 0);
  f.lab.ForeColor = rt::rgb(255, 0, 0);
  f.lab.Font.Size = 18;
  f.lab.Caption = "麻将";
  f.list.Visible = false;
  f.Show();
  QImage img = q.forms.render(f);
  EXPECT_EQ(img.pixel(189, 69) & 0xFFFFFF, 0xFFFF00u);
  int red = 0;
  for (int y = 40; y < 70; ++y)
    for (int x = 120; x < 190; ++x)
      if (qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) < 80) ++red;
  EXPECT_GT(red, 40);  // the caption's strokes

  // A transparent label shows what lies behind it.
  f.lab.BackStyle = 0;
  EXPECT_EQ(at(f, 189, 69), kBlue);
}

TEST_F(RenderTest, AClickOnADisabledImageReachesTheBoxAndAnEnabledOneGetsItsClick) {
  f.a.setPicture(pics.store().byId(1));
  f.a.Move(10, 10);
  f.list.Visible = false;
  int boxDowns = 0, clicks = 0;
  rt::MouseArgs last;
  f.Pic.MouseDown = [&](int, const rt::MouseArgs& m) {
    ++boxDowns;
    last = m;
  };
  f.a.Click = [&](int) { ++clicks; };
  f.Show();
  q.forms.sync();

  QWidget* w = surfaceAt(f, QPoint(20, 20));
  f.a.Enabled = false;
  QTest::mouseClick(w, Qt::RightButton, {}, w->mapFrom(w->window(), QPoint(20, 25)));
  EXPECT_EQ(boxDowns, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(last.Button, 2);
  EXPECT_DOUBLE_EQ(last.X, 20);  // in the box's pixels
  EXPECT_DOUBLE_EQ(last.Y, 25);

  f.a.Enabled = true;
  QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(w->window(), QPoint(20, 20)));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(boxDowns, 1);
}

TEST_F(RenderTest, ListBoxesShowTheirItemsAndReportClicksOnARow) {
  f.list.Move(20, 20, 120, 80);
  for (const char* s : {"一", "二", "三"}) f.list.AddItem(s);
  int clicks = 0, rowAtClick = -1;
  f.list.Click = [&](int) {
    ++clicks;
    rowAtClick = f.list.ListIndex;
  };
  f.Show();
  q.forms.sync();
  auto* w = q.forms.windowOf(f)->findChild<QListWidget*>();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->count(), 3);
  EXPECT_EQ(w->item(1)->text(), QString::fromUtf8("二"));
  QRect row1 = w->visualItemRect(w->item(1));
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, row1.center());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(rowAtClick, 1);
  f.list.RemoveItem(0);
  q.forms.sync();
  EXPECT_EQ(w->count(), 2);
}

TEST_F(RenderTest, KeysArriveAsVirtualKeyCodes) {
  std::vector<int> keys;
  std::vector<int> shifts;
  f.list.Visible = false;
  f.KeyPreview = true;
  int modifierKeys = 0;
  f.FormKeyDown = [&](int, int& key, int shift) {
    if (key == rt::vk::Shift || key == rt::vk::Control || key == rt::vk::Menu) {
      ++modifierKeys;  // the modifier's own press comes first, as it did
      return;
    }
    keys.push_back(key);
    shifts.push_back(shift);
  };
  f.Show();
  q.forms.sync();
  QWidget* w = q.forms.windowOf(f);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int vk, shift;
  };
  const Case cases[] = {{Qt::Key_F1, {}, 112, 0},          {Qt::Key_Escape, {}, 27, 0},
                        {Qt::Key_Return, {}, 13, 0},       {Qt::Key_Backspace, {}, 8, 0},
                        {Qt::Key_C, Qt::AltModifier, 67, 4}, {Qt::Key_F6, Qt::ShiftModifier, 117, 1},
                        {Qt::Key_5, Qt::ControlModifier, 53, 2}};
  for (const Case& c : cases) QTest::keyClick(w, c.key, c.mods);
  ASSERT_EQ(keys.size(), std::size(cases));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i], cases[i].vk) << i;
    EXPECT_EQ(shifts[i], cases[i].shift) << i;
  }
  EXPECT_EQ(modifierKeys, 3);
}

TEST_F(RenderTest, FormPropertiesBecomeWindowProperties) {
  f.BorderStyle = 0;
  f.ShowInTaskbar = false;
  f.TopMost = true;
  f.Opacity = 200;
  f.Caption = "speakbox";
  f.Left = 300 * 15;
  f.Top = 45 * 15;
  f.Show();
  q.forms.sync();
  QWidget* w = q.forms.windowOf(f);
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_NEAR(w->windowOpacity(), 200 / 255.0, 0.01);
  EXPECT_EQ(w->windowTitle(), "speakbox");
  EXPECT_EQ(w->geometry(), QRect(300, 45, 200, 120));
  EXPECT_TRUE(w->isVisible());
  f.Hide();
  q.forms.sync();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(RenderTest, AShapedFormIsMaskedByTheColourOfItsFirstPixel) {
  qttest::TestPictures shape{{qttest::GifSpec{9, "", 20, 10, {kWhite, kRed},
                                              [](int x, int) { return x < 10 ? 0 : 1; }}}};
  f.Picture = shape.store().byId(9);
  f.ShapeByKeyColour = true;
  f.Width = 20 * 15;
  f.Height = 10 * 15;
  f.Show();
  q.forms.sync();
  QRegion mask = q.forms.windowOf(f)->mask();
  EXPECT_FALSE(mask.contains(QPoint(3, 3)));
  EXPECT_TRUE(mask.contains(QPoint(15, 3)));
}

TEST_F(RenderTest, UnloadedFormsLoseTheirWindow) {
  auto extra = std::make_unique<TestForm>(q.rt.forms);
  extra->Show();
  q.forms.sync();
  QPointer<QWidget> window = q.forms.windowOf(*extra);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  extra.reset();
  q.forms.sync();
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace

namespace {

struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(RenderTest, ASurfaceRepaintsWhenWhatItShowsChangesAndOnlyThen) {
  f.a.setPicture(pics.store().byId(1));
  f.lab.Move(100, 10, 40, 20);
  f.list.Visible = false;
  f.Show();
  q.forms.sync();
  QWidget* box = surfaceAt(f, QPoint(5, 5));
  PaintCounter counter;
  box->installEventFilter(&counter);
  auto settle = [&] {
    q.forms.sync();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  };
  settle();
  counter.paints = 0;
  settle();
  settle();
  EXPECT_EQ(counter.paints, 0);  // nothing changed: nothing painted
  f.a.Move(50, 50);
  settle();
  EXPECT_EQ(counter.paints, 1);
  f.lab.Caption = "东";
  settle();
  EXPECT_EQ(counter.paints, 2);
  f.a.ZOrder(0);  // the order changed: repainted
  settle();
  EXPECT_EQ(counter.paints, 3);
}

}  // namespace

namespace {

TEST_F(RenderTest, ABlockingSleepPaintsWhatChangedBeforeItBlocks) {
  f.a.setPicture(pics.store().byId(1));
  f.list.Visible = false;
  f.Show();
  q.forms.sync();
  QCoreApplication::processEvents();
  QWidget* box = surfaceAt(f, QPoint(5, 5));
  PaintCounter counter;
  box->installEventFilter(&counter);
  f.a.Move(60, 40);
  q.loop.sleep(1);  // no event loop runs: the paint happens inside the sleep
  EXPECT_EQ(counter.paints, 1);
}

TEST_F(RenderTest, TheMousePointerFollowsTheControlUnderIt) {
  f.a.setPicture(pics.store().byId(1));
  f.a.Move(10, 10);
  f.a.MousePointer = 99;  // the hand of the tile images
  f.b.setPicture(pics.store().byId(2));
  f.b.Move(100, 10);
  f.b.MousePointer = 15;
  f.list.Visible = false;
  f.Show();
  q.forms.sync();
  QWidget* box = surfaceAt(f, QPoint(20, 20));
  QTest::mouseMove(box, QPoint(20, 20));
  EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(box, QPoint(110, 20));
  EXPECT_EQ(box->cursor().shape(), Qt::SizeAllCursor);
  QTest::mouseMove(box, QPoint(180, 100));
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace

namespace {

TEST_F(RenderTest, TypingInATextBoxGoesThroughTheModelKeyByKey) {
  f.list.Visible = false;
  f.text.Visible = true;
  f.text.Move(20, 90, 150, 20);
  f.text.MaxLength = 5;
  std::vector<int> downs, presses;
  std::vector<std::string> changes;
  f.text.KeyDown = [&](int, int& key, int) { downs.push_back(key); };
  f.text.KeyPress = [&](int, int& ascii) {
    presses.push_back(ascii);
    if (ascii == 13) f.text.setText("");  // the line is sent and emptied
  };
  f.text.Change = [&](int) { changes.push_back(f.text.text()); };
  f.Show();
  q.forms.sync();
  auto* edit = q.forms.windowOf(f)->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f.focused(), &f.text);
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(f.text.text(), "ab");
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab"}));
  EXPECT_EQ(f.text.SelStart, 2);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(downs, (std::vector<int>{65, 66, 13}));
  EXPECT_EQ(presses, (std::vector<int>{97, 98, 13}));
  EXPECT_EQ(f.text.text(), "");
  EXPECT_EQ(edit->text(), "");  // the model's text shows in the widget
  QTest::keyClicks(edit, "1234567");
  EXPECT_EQ(f.text.text(), "12345");  // at most MaxLength characters
}

// The model keeps the focus: where Qt moves it by itself in the active window (here to the
// window, as Tab or a deleted widget would), the next sync puts it back on the model's text box.
TEST_F(RenderTest, TheFocusQtMovesGoesBackToTheModelsTextBox) {
  f.list.Visible = false;
  f.text.Visible = true;
  f.text.Move(20, 90, 150, 20);
  f.Show();
  f.SetFocus(&f.text);
  q.forms.sync();
  QWidget* window = q.forms.windowOf(f);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* edit = window->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(window->focusWidget(), edit);
  window->setFocus();
  ASSERT_EQ(window->focusWidget(), window);
  q.forms.sync();
  EXPECT_EQ(window->focusWidget(), edit);
  f.SetFocus(nullptr);
  q.forms.sync();
  EXPECT_EQ(window->focusWidget(), window);
}

TEST_F(RenderTest, TheFormsPersistentDrawingLiesOverItsBackgroundBelowItsControls) {
  rt::Form skinned(q.rt.forms, "skinned");
  skinned.Width = 60 * 15;
  skinned.Height = 40 * 15;
  skinned.BackColor = rt::rgb(255, 255, 255);
  // Picture 3 is red, green, blue and white quarters of 10 x 10: its green top-right quarter
  // is stretched over the form's right half.
  skinned.Painted = std::vector<rt::Form::PaintedPiece>{{pics.store().byId(3), 30 * 15, 0, 30 * 15, 40 * 15, 5 * 15, 0, 5 * 15, 5 * 15}};
  rt::Image cover(skinned, "cover");
  cover.setPicture(pics.store().byId(1));
  cover.Move(50 * 15, 30 * 15);
  skinned.Show();
  EXPECT_EQ(at(skinned, 10, 10), kWhite);
  EXPECT_EQ(at(skinned, 40, 20), kGreen);
  EXPECT_EQ(at(skinned, 55, 35), kRed);  // the control above the drawing
}

}  // namespace

// The labels' captions laid out once and kept: drawn from the kept layout they are pixel for
// pixel what QPainter::drawText draws for the same place (wrapped, aligned, cut at the
// bottom, on fractional places), and a changed caption, font, size or alignment is laid out
// anew.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "runtime/qt/Captions.h"
#include "runtime/qt/QtRuntime.h"
#include "support/QtTestApp.h"

namespace {

struct CaptionCase {
  const char* name;
  const char* caption;
  double points;
  bool bold;
  int alignment;  // 0 left, 1 right, 2 centre
  QRectF place;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

struct LabelForm : rt::Form {
  explicit LabelForm(rt::Forms& forms) : rt::Form(forms, "LabelForm") {}
  rt::Label lab{*this, "lab"};
};

constexpr QSize kCanvas(240, 120);

QImage canvas() {
  QImage img(kCanvas, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(20, 90, 40));
  return img;
}

// The caption as Qt's drawText draws it, clipped to its place as the surfaces clip it.
QImage byDrawText(const rt::Label& l, const QRectF& r) {
  QImage img = canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(255, 255, 200));
  p.setClipRect(r);
  p.setFont(rtqt::fontOf(l.Font));
  int align = l.Alignment == 1 ? Qt::AlignRight : l.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  QString text = QString::fromStdString(l.Caption);
  text.remove('\r');
  p.drawText(r, align | Qt::AlignTop | Qt::TextWordWrap, text);
  return img;
}

QImage byCaptions(rtqt::Captions& captions, const rt::Label& l, const QRectF& r) {
  QImage img = canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(255, 255, 200));
  p.setClipRect(r);
  captions.draw(p, l, r);
  return img;
}

struct CaptionCache : ::testing::Test {
  // The QApplication comes before the runtime built on it.
  QApplication& app = qttest::app();
  rtqt::QtRuntime q{{}};
  LabelForm form{q.rt.forms};
  rtqt::Captions captions;
};
struct CaptionsTest : CaptionCache, ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionsTest, TheKeptLayoutDrawsWhatDrawTextDraws) {
  const CaptionCase& c = GetParam();
  rt::Label& l = form.lab;
  l.Caption = std::string(c.caption);
  l.Font.Size = c.points;
  l.Font.Bold = c.bold;
  l.Alignment = c.alignment;
  QImage want = byDrawText(l, c.place);
  ASSERT_NE(want, canvas()) << "the case draws nothing";
  EXPECT_EQ(byCaptions(captions, l, c.place), want);
  EXPECT_EQ(byCaptions(captions, l, c.place), want) << "drawn again from the kept layout";
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionsTest,
    ::testing::Values(
        CaptionCase{"one_line_chinese", "西门吹雪", 10.5, false, 0, QRectF(5, 5, 161, 25)},
        CaptionCase{"fractional_place", "1550金币", 9, false, 0, QRectF(10.5, 7.25, 120.4, 17.6)},
        CaptionCase{"wrapped_left", "The quick brown fox jumps over the lazy dog again", 9, false, 0, QRectF(4, 4, 90, 100)},
        CaptionCase{"wrapped_centre", "The quick brown fox jumps over the lazy dog again", 9, false, 2, QRectF(4, 4, 91, 100)},
        CaptionCase{"wrapped_right", "The quick brown fox jumps over the lazy dog  ", 10.5, true, 1, QRectF(4, 4, 95, 100)},
        CaptionCase{"wrapped_chinese", "已经与服务器断开连接，请重新入座！", 12, false, 2, QRectF(2, 2, 100, 110)},
        CaptionCase{"new_lines_and_tab", "第一行\r\nsecond\tline\nthird", 9, false, 0, QRectF(3, 3, 200, 100)},
        CaptionCase{"cut_below_the_first_line", "one two three four five six seven", 9, false, 0, QRectF(0, 0, 60, 14)},
        CaptionCase{"wider_than_its_place", "averyveryverylongwordthatdoesnotfit", 9, false, 2, QRectF(20, 20, 50, 60)}),
    [](const auto& info) { return std::string(info.param.name); });

// After a change of what a layout depends on, the caption shows as drawText shows the new one.
TEST_F(CaptionCache, AChangedCaptionFontSizeOrAlignmentIsLaidOutAnew) {
  rt::Label& l = form.lab;
  l.Caption = std::string("南山老翁 1900金币");
  QRectF place(5, 5, 80, 60);
  ASSERT_EQ(byCaptions(captions, l, place), byDrawText(l, place));
  QImage before = byCaptions(captions, l, place);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  std::vector<Change> changes{
      {"caption", [&] { l.Caption = std::string("东方不败 2250金币"); }},
      {"font", [&] { l.Font.Size = 12; }},
      {"bold", [&] { l.Font.Bold = true; }},
      {"alignment", [&] { l.Alignment = 2; }},
      {"width", [&] { place.setWidth(50); }},
  };
  for (const Change& change : changes) {
    change.apply();
    QImage now = byCaptions(captions, l, place);
    EXPECT_NE(now, before) << change.what;
    EXPECT_EQ(now, byDrawText(l, place)) << change.what;
    before = now;
  }
}

TEST_F(CaptionCache, ALabelSizedToItsTextKeepsItsSizeUntilItsCaptionChanges) {
  rt::Label& l = form.lab;
  l.Caption = std::string("1200金币");
  QSizeF one = captions.textSize(l);
  EXPECT_GT(one.width(), 0);
  EXPECT_EQ(captions.textSize(l), one);
  l.Caption = std::string("1200金币 and more");
  EXPECT_GT(captions.textSize(l).width(), one.width());
}

}  // namespace

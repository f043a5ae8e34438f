// What the backend paints and when: a mid-hand table scene (written from the running client
// before the painting was made incremental, with its picture) is drawn pixel for pixel as it
// was; an unchanged form paints nothing however often it is synced; a change repaints only the
// changed control's place; the windowed controls' widgets follow the model's stacking order.
#include <gtest/gtest.h>

#include <QFile>
#include <QPaintEvent>
#include <algorithm>
#include <stdexcept>

#include <QScreen>

#include "runtime/Input.h"
#include "runtime/qt/QtRuntime.h"
#include "support/QtTestApp.h"
#include "support/Scene.h"

namespace {

// Every paint of every widget, with its region in the coordinates of the widget's window.
struct PaintRecorder : QObject {
  PaintRecorder() { qApp->installEventFilter(this); }
  ~PaintRecorder() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      QRegion r = static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(w->window(), QPoint(0, 0)));
      painted += r;
      ++paints;
    }
    return false;
  }
  void clear() {
    paints = 0;
    painted = QRegion();
  }
  int paints = 0;
  QRegion painted;
};

std::string readFile(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll().toStdString();
}

struct SceneCase {
  const char* name;
  int width, height;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

struct PaintTest : ::testing::TestWithParam<SceneCase> {
  // The QApplication comes before the runtime built on it.
  QApplication& app = qttest::app();

  void load(const char* name) {
    QString base = QString(DWRX_QT_REFERENCE) + "/" + name;
    reference = QImage(base + ".png");
    ASSERT_FALSE(reference.isNull());
    form = std::make_unique<qttest::SceneForm>(q.rt.forms, q.rt.pictures, readFile(base + ".scene"));
    form->Width = reference.width() * 15.0;
    form->Height = reference.height() * 15.0;
    form->Show();
    settle();
  }
  // Syncs and lets Qt deliver what it posted (layouts, paints).
  void settle() {
    q.forms.sync();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  // The widgets of a container's windowed controls, in Qt's stacking order and in the model's.
  std::vector<QWidget*> qtOrder(rt::Container& c) {
    std::vector<QWidget*> model = modelOrder(c), out;
    QWidget* parent = model.empty() ? nullptr : model.front()->parentWidget();
    for (QObject* o : parent ? parent->children() : QObjectList{})
      if (std::find(model.begin(), model.end(), o) != model.end()) out.push_back(static_cast<QWidget*>(o));
    return out;
  }
  std::vector<QWidget*> modelOrder(rt::Container& c) {
    std::vector<QWidget*> out;
    for (rt::Control* ctl : c.windowedChildren())
      if (QWidget* w = q.forms.widgetOf(*ctl)) out.push_back(w);
    return out;
  }
  rt::PictureBox& table() {
    for (rt::Control* c : form->controls())
      if (auto* box = dynamic_cast<rt::PictureBox*>(c); box && box->windowedChildren().size() >= 3) return *box;
    throw std::runtime_error("no table surface in the scene");
  }

  // The form drawn by a form of its own, loaded from the same scene, where the label (by its
  // place among the table's controls) has the caption from the start.
  QImage freshWithCaption(const rt::Label& label, const std::string& caption) {
    std::vector<rt::Control*> mine = table().windowlessChildren();
    auto at = std::find(mine.begin(), mine.end(), &label) - mine.begin();
    QString base = QString(DWRX_QT_REFERENCE) + "/" + GetParam().name;
    qttest::SceneForm fresh(q.rt.forms, q.rt.pictures, readFile(base + ".scene"));
    fresh.Width = form->Width;
    fresh.Height = form->Height;
    rt::Label* same = nullptr;
    for (rt::Control* c : fresh.controls())
      if (auto* box = dynamic_cast<rt::PictureBox*>(c); box && box->windowedChildren().size() >= 3)
        same = dynamic_cast<rt::Label*>(box->windowlessChildren().at(static_cast<std::size_t>(at)));
    if (!same) return {};
    same->Caption = caption;
    fresh.Show();
    settle();
    return q.forms.render(fresh).convertToFormat(reference.format());
  }

  rtqt::QtRuntime q{{}};
  std::unique_ptr<qttest::SceneForm> form;
  QImage reference;
};

TEST_P(PaintTest, TheMidHandTableIsDrawnPixelForPixelAsBefore) {
  load(GetParam().name);
  QImage now = q.forms.render(*form).convertToFormat(reference.format());
  ASSERT_EQ(now.size(), QSize(GetParam().width, GetParam().height));
  int differing = 0;
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x) differing += now.pixel(x, y) != reference.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_P(PaintTest, FurtherSyncsOfAnUnchangedTablePaintNothing) {
  load(GetParam().name);
  PaintRecorder rec;
  for (int i = 0; i < 5; ++i) settle();
  q.forms.paintNow();
  EXPECT_EQ(rec.paints, 0);
  EXPECT_TRUE(rec.painted.isEmpty());
}

TEST_P(PaintTest, AZOrderChangeRestacksTheWidgetsInModelOrderMovingOnlyTheMovedOne) {
  load(GetParam().name);
  rt::PictureBox& box = table();
  std::vector<rt::Control*> windowed = box.windowedChildren();
  ASSERT_EQ(qtOrder(box), modelOrder(box));
  for (int position : {0, 1}) {
    // The back one to the front, then to the back again.
    rt::Control& moved = *windowed.front();
    QWidget* w = q.forms.widgetOf(moved);
    PaintRecorder rec;
    moved.ZOrder(position);
    settle();
    EXPECT_EQ(qtOrder(box), modelOrder(box));
    EXPECT_GT(rec.paints, 0);
    EXPECT_TRUE((rec.painted - QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).isEmpty());
  }
}

// A windowless control's place in the form's pixels.
QRect placeOf(const rt::Control& c) {
  double x, y, w, h;
  rt::Input::formRect(c, x, y, w, h);
  return QRectF(x, y, w, h).toAlignedRect();
}

TEST_P(PaintTest, ChangingOneWindowlessControlRepaintsOnlyItsPlace) {
  load(GetParam().name);
  QWidget* window = q.forms.windowOf(*form);
  rt::Image* tile = nullptr;
  rt::Label* label = nullptr;
  for (rt::Control* c : table().windowlessChildren()) {
    if (auto* im = dynamic_cast<rt::Image*>(c); im && im->Visible && im->Stretch && !im->picture().empty()) tile = im;
    if (auto* l = dynamic_cast<rt::Label*>(c); l && l->Visible && !l->Caption.empty() && !label) label = l;
  }
  ASSERT_TRUE(tile && label);
  auto screen = [&] { return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(reference.format()); };
  ASSERT_EQ(screen(), reference);

  PaintRecorder rec;
  QRect was = placeOf(*tile);
  tile->Move(tile->Left + 7, tile->Top - 5);
  settle();
  EXPECT_GT(rec.paints, 0);
  EXPECT_TRUE((rec.painted - (QRegion(was) + placeOf(*tile))).isEmpty());
  EXPECT_EQ(screen(), q.forms.render(*form).convertToFormat(reference.format()));
  tile->Move(tile->Left - 7, tile->Top + 5);
  settle();

  rec.clear();
  std::string caption = label->Caption;
  label->Caption = caption + "!";
  settle();
  EXPECT_GT(rec.paints, 0);
  EXPECT_TRUE((rec.painted - QRegion(placeOf(*label))).isEmpty());
  // The caption laid out before gave way to the new one: the screen shows the new text, as a
  // table drawn afresh with that caption shows it.
  QImage changed = screen();
  EXPECT_NE(changed, reference);
  EXPECT_EQ(changed, freshWithCaption(*label, caption + "!"));

  // Put back, the screen shows the table as it was.
  label->Caption = caption;
  settle();
  EXPECT_EQ(screen(), reference);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PaintTest,
                         ::testing::Values(SceneCase{"mid-hand-1024x768", 1024, 768},
                                           SceneCase{"mid-hand-1280x1024", 1040, 796}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace

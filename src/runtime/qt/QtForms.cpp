#include "runtime/qt/QtForms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QWindow>
#include <QPaintEvent>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include <xcb/xcb.h>

#include "runtime/CodePage.h"
#include "runtime/qt/KeyCodes.h"
#include "runtime/qt/Captions.h"

namespace rtqt {

namespace {

QColor colour(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString text(const std::string& s) { return QString::fromStdString(s); }

QRect rectOf(const rt::Control& c) {
  double ppu = c.container().pixelsPerUnit();
  return QRect(static_cast<int>(std::lround(c.Left * ppu)), static_cast<int>(std::lround(c.Top * ppu)),
               static_cast<int>(std::lround(c.Width * ppu)), static_cast<int>(std::lround(c.Height * ppu)));
}

QRect formRect(const rt::Form& f) {
  auto px = [](double twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  return QRect(px(f.Left), px(f.Top), std::max(1, px(f.Width)), std::max(1, px(f.Height)));
}

Qt::CursorShape cursorFor(int pointer) {
  switch (pointer) {
    case 15: return Qt::SizeAllCursor;
    case 99: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// Qt writes the normal state into WM_HINTS even for a minimised window that is not yet mapped;
// the initial state the window manager reads at the mapping must be the iconic one.
void setStateHint(QWidget* w, bool iconic) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  auto window = static_cast<xcb_window_t>(w->winId());
  std::uint32_t hints[9] = {};
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
  if (r && xcb_get_property_value_length(r) == static_cast<int>(sizeof hints))
    std::memcpy(hints, xcb_get_property_value(r), sizeof hints);
  std::free(r);
  constexpr std::uint32_t kStateHint = 2, kNormalState = 1, kIconicState = 3;
  hints[0] |= kStateHint;
  hints[1] = iconic ? kIconicState : kNormalState;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
}

// Shown minimised from the start: mapped with the iconic hint, so the window manager keeps it
// as an icon (Qt maps a never-shown window in the normal state otherwise).
void showMinimised(QWidget* w) {
  if (w->isVisible()) {
    w->showMinimized();
    return;
  }
  w->winId();
  w->setWindowState(Qt::WindowMinimized);
  setStateHint(w, true);
  w->show();
}

void showNormal(QWidget* w) {
  w->showNormal();
  if (w->winId()) setStateHint(w, false);
}

// Where a stretched picture is drawn from its copy drawn at the small table's size: where the
// copy fills the place to within a pixel, it is drawn pixel for pixel from the nearest whole
// pixel, so that its text stays as sharp as it was drawn. Empty where it is not.
QRect smallCopyPlace(const rt::Image& im, const QRectF& r) {
  const rt::PictureData* d = im.Stretch ? im.picture().data() : nullptr;
  const rt::PictureData* s = d ? d->small.get() : nullptr;
  if (!s || std::abs(s->width - r.width()) >= 1 || std::abs(s->height - r.height()) >= 1) return {};
  return {qRound(r.x()), qRound(r.y()), s->width, s->height};
}

// Where a windowless control draws, in its container's pixels (an unstretched picture draws at
// its natural size whatever the control's); empty when it draws nothing.
// A label sized to its text shows the whole text from its corner.
QRect drawnRect(rt::Control& ctl, QtForms& forms, Captions& captions) {
  if (!ctl.Visible) return {};
  double ppu = ctl.container().pixelsPerUnit();
  QRectF r(ctl.Left * ppu, ctl.Top * ppu, ctl.Width * ppu, ctl.Height * ppu);
  if (auto* l = dynamic_cast<rt::Label*>(&ctl); l && sizedToText(*l)) r.setSize(captions.textSize(*l));
  if (auto* im = dynamic_cast<rt::Image*>(&ctl)) {
    const QImage& pic = forms.image(im->picture());
    if (pic.isNull()) return {};
    if (!im->Stretch) r.setSize(pic.size());
    return r.toAlignedRect().united(smallCopyPlace(*im, r));
  }
  return r.toAlignedRect();
}

// The values of the longest strictly increasing subsequence of the sequence (patience sorting).
std::vector<int> longestIncreasing(const std::vector<int>& seq) {
  std::vector<std::size_t> tails, prev(seq.size(), SIZE_MAX);
  for (std::size_t i = 0; i < seq.size(); ++i) {
    auto at = std::lower_bound(tails.begin(), tails.end(), i,
                               [&](std::size_t t, std::size_t j) { return seq[t] < seq[j]; });
    if (at != tails.begin()) prev[i] = *(at - 1);
    if (at == tails.end()) tails.push_back(i);
    else *at = i;
  }
  std::vector<int> out;
  for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = prev[i]) out.push_back(seq[i]);
  return out;
}

}  // namespace

// A form's client area or a picture box: paints its background and windowless controls, and
// passes mouse and keys to the model.
class Surface : public QWidget {
 public:
  Surface(QtForms& forms, rt::Container& c, rt::Form& f, QWidget* parent)
      : QWidget(parent), forms_(forms), container_(&c), form_(&f) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    if (!parent) setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  // A form unloaded inside one of its own events keeps its window until the next sync; a nested
  // loop (a message box) may paint or deliver input to it before then, with the form gone.
  void paintEvent(QPaintEvent* e) override {
    if (!forms_.isLive(form_)) return;
    QPainter p(this);
    forms_.paintContainer(p, this, *container_, e->region());
  }
  void mousePressEvent(QMouseEvent* e) override { if (forms_.isLive(form_)) forms_.mouseEvent(this, *form_, e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { if (forms_.isLive(form_)) forms_.mouseEvent(this, *form_, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { if (forms_.isLive(form_)) forms_.mouseEvent(this, *form_, e); }
  void mouseMoveEvent(QMouseEvent* e) override { if (forms_.isLive(form_)) forms_.mouseEvent(this, *form_, e); }
  void keyPressEvent(QKeyEvent* e) override { if (forms_.isLive(form_)) forms_.keyEvent(*form_, e); }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip && !forms_.isLive(form_)) return true;
    if (e->type() == QEvent::ToolTip) {
      auto* he = static_cast<QHelpEvent*>(e);
      QPoint p = mapTo(window(), he->pos());
      rt::MouseTarget t = forms_.applying() ? rt::MouseTarget{} : rtOf().input.hitTest(*form_, p.x(), p.y());
      if (t.control && !t.control->ToolTipText.empty()) QToolTip::showText(he->globalPos(), text(t.control->ToolTipText), this);
      else QToolTip::hideText();
      return true;
    }
    return QWidget::event(e);
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange && isWindow()) forms_.windowStateChanged(*form_, this);
    QWidget::changeEvent(e);
  }
  void moveEvent(QMoveEvent* e) override {
    if (isWindow()) forms_.windowMoved(*form_, this);
    QWidget::moveEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    // The model decides whether a form goes away.
    e->ignore();
    if (forms_.closeRequested) forms_.closeRequested(*form_);
  }

 private:
  rt::Runtime& rtOf();
  QtForms& forms_;
  rt::Container* container_;
  rt::Form* form_;
  friend class QtForms;
};

QtForms::QtForms(rt::Runtime& rt, QtLoop& loop) : rt_(rt), loop_(loop) {
  // Qt moves the focus by itself too (Tab in a text box, a window activated, a focused widget
  // deleted): the next sync puts it back where the model has it.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this] { focusMoved_ = true; });
}

QtForms::~QtForms() {
  for (auto& [f, v] : forms_) delete v.window.data();
}

rt::Runtime& Surface::rtOf() { return forms_.rt_; }

const QImage& QtForms::image(const rt::Picture& p) {
  static const QImage kNone;
  const rt::PictureData* d = p.data();
  if (!d) return kNone;
  auto it = images_.find(d);
  if (it != images_.end()) return it->second.image;
  QImage img = QImage::fromData(d->bytes.data(), static_cast<int>(d->bytes.size()), "GIF");
  if (!img.isNull()) img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return images_.emplace(d, Decoded{p, img}).first->second.image;
}

// ---- painting ----

// Paints the part of a surface within the region: its background, the form's persistent
// drawing, then each windowless control that reaches into the region, back to front.
void QtForms::paintContainer(QPainter& p, const QWidget* surface, rt::Container& c, const QRegion& region) {
  // A surface is painted after the sync that made its record; one without a record (gone in
  // the meantime) lays its captions out for this paint alone.
  auto sv = surfaces_.find(surface);
  Captions scratch;
  Captions& captions = sv != surfaces_.end() ? sv->second.captions : scratch;
  auto* box = dynamic_cast<rt::PictureBox*>(&c);
  auto* form = dynamic_cast<rt::Form*>(&c);
  p.setClipRegion(region);
  QColor back = colour(box ? box->BackColor.get() : form ? form->BackColor.get() : 0);
  const QImage& img = image(box ? box->Picture.get() : form->Picture.get());
  for (const QRect& r : region) {
    p.fillRect(r, back);
    if (!img.isNull()) p.drawImage(r.topLeft(), img, r);
  }
  QRect bounds = region.boundingRect();
  if (form) {
    double ppu = form->pixelsPerUnit();
    for (const rt::Form::PaintedPiece& piece : form->Painted) {
      const QImage& pic = image(piece.picture);
      QRectF target(piece.left * ppu, piece.top * ppu, piece.width * ppu, piece.height * ppu);
      if (pic.isNull() || !region.intersects(target.toAlignedRect())) continue;
      p.drawImage(target, pic, QRectF(piece.srcLeft * ppu, piece.srcTop * ppu, piece.srcWidth * ppu, piece.srcHeight * ppu));
    }
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (rt::Control* ctl : c.windowlessChildren()) {
    QRect drawn = drawnRect(*ctl, *this, captions);
    if (drawn.isEmpty() || !bounds.intersects(drawn) || !region.intersects(drawn)) continue;
    double ppu = c.pixelsPerUnit();
    QRectF r(ctl->Left * ppu, ctl->Top * ppu, ctl->Width * ppu, ctl->Height * ppu);
    if (auto* im = dynamic_cast<rt::Image*>(ctl)) {
      const QImage& pic = image(im->picture());
      if (QRect small = smallCopyPlace(*im, r); !small.isEmpty())
        p.drawImage(small.topLeft(), image(rt::Picture(im->picture().data()->small)));
      else if (im->Stretch) p.drawImage(r, pic);
      else p.drawImage(r.topLeft(), pic);
      continue;
    }
    auto* l = dynamic_cast<rt::Label*>(ctl);
    if (!l) continue;
    if (l->BackStyle == 1) p.fillRect(r, colour(l->BackColor));
    if (l->Caption.empty()) continue;
    p.setPen(colour(l->ForeColor));
    if (sizedToText(*l)) r.setSize(captions.textSize(*l));
    // The runtime's labels wrap at word boundaries within their width and clip to it.
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    captions.draw(p, *l, r);
    p.restore();
  }
}

// ---- input ----

void QtForms::mouseEvent(QWidget* w, rt::Form& f, QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  QPoint p = w->mapTo(w->window(), me->position().toPoint());
  int shift = shiftMask(me->modifiers());
  rt::Input& in = rt_.input;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      loop_.guarded([&] { in.mouseDown(f, p.x(), p.y(), buttonNumber(me->button()), shift); });
      break;
    case QEvent::MouseButtonRelease:
      loop_.guarded([&] { in.mouseUp(f, p.x(), p.y(), buttonNumber(me->button()), shift); });
      break;
    case QEvent::MouseMove:
      loop_.guarded([&] { in.mouseMove(f, p.x(), p.y(), buttonMask(me->buttons()), shift); });
      if (forms_.count(&f)) updateCursor(w, f, p);
      break;
    default:
      break;
  }
}

void QtForms::updateCursor(QWidget* w, rt::Form& f, QPoint p) {
  rt::MouseTarget t = rt_.input.hitTest(f, p.x(), p.y());
  Qt::CursorShape shape = cursorFor(t.control ? t.control->MousePointer : 0);
  if (w->cursor().shape() != shape) w->setCursor(shape);
}

void QtForms::keyEvent(rt::Form& f, QKeyEvent* e) {
  int vk = virtualKey(e->key());
  int shift = shiftMask(e->modifiers());
  rt::Input& in = rt_.input;
  if (vk) loop_.guarded([&] { in.keyDown(f, vk, shift); });
  QString t = e->text();
  if (t.isEmpty() || !forms_.count(&f)) return;
  int ascii = t.at(0).unicode();
  if (ascii >= 0x80) {
    // Past ASCII the runtime passes the character's code-page (GBK) code.
    std::string ansi = rt::CodePage::toAnsi(t.left(1).toStdString());
    ascii = ansi.size() == 2 ? static_cast<std::int16_t>((static_cast<unsigned char>(ansi[0]) << 8) |
                                                         static_cast<unsigned char>(ansi[1]))
                             : '?';
  }
  loop_.guarded([&] { in.keyPress(f, ascii); });
}

void QtForms::windowStateChanged(rt::Form& f, QWidget* w) {
  if (applying_) return;
  auto it = forms_.find(&f);
  if (it == forms_.end()) return;
  int state = w->isMinimized() ? 1 : 0;
  it->second.state = state;
  if (f.windowState() != state) loop_.guarded([&] { f.setWindowState(state); });
}

void QtForms::windowMoved(rt::Form& f, QWidget* w) {
  if (applying_) return;
  auto it = forms_.find(&f);
  if (it == forms_.end()) return;
  QPoint pos = w->pos();
  it->second.geometry.moveTo(pos);
  f.Left = pos.x() * 15.0;
  f.Top = pos.y() * 15.0;
}

rt::Control* QtForms::controlOf(QObject* o) const {
  auto it = byWidget_.find(o);
  return it == byWidget_.end() ? nullptr : it->second;
}

// The windowed controls' widgets: their mouse goes through the model's input (which sets the
// focus and raises Click and DblClick); keys on a text box go to the model first.
bool QtForms::eventFilter(QObject* o, QEvent* e) {
  rt::Control* c = controlOf(o);
  if (!c) return false;
  auto it = controls_.find(c);
  if (it == controls_.end() || !it->second.widget) return false;
  ControlView& v = it->second;
  rt::Form& f = *v.form;
  Kind kind = v.kind;  // the view may be gone once the program has handled the event
  QWidget* w = static_cast<QWidget*>(o);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      if (kind == Kind::List && e->type() != QEvent::MouseMove) {
        auto* list = static_cast<QListWidget*>(v.widget.data());
        auto* me = static_cast<QMouseEvent*>(e);
        if (e->type() != QEvent::MouseButtonRelease) {
          int row = list->indexAt(me->position().toPoint()).row();
          if (row >= 0) static_cast<rt::ListBox*>(c)->ListIndex = row;
        }
      }
      mouseEvent(w, f, e);
      // A text box also places its caret; the others are driven by the model alone.
      return kind != Kind::Text;
    }
    case QEvent::KeyPress:
      if (kind != Kind::Text) {
        keyEvent(f, static_cast<QKeyEvent*>(e));
        e->accept();
        return true;
      }
      {
        // The model sees the key first; then the line edit inserts the character. A key the
        // line edit leaves (Enter, Esc) must not travel on to the surface: the model had it.
        QPointer<QWidget> edit = w;
        keyEvent(f, static_cast<QKeyEvent*>(e));
        if (edit) static_cast<QObject*>(edit.data())->event(e);
        e->accept();
        return true;
      }
    default:
      return false;
  }
}

// ---- keeping Qt in step ----

QWidget* QtForms::windowOf(const rt::Form& f) const {
  auto it = forms_.find(const_cast<rt::Form*>(&f));
  return it == forms_.end() ? nullptr : it->second.window.data();
}

QWidget* QtForms::widgetOf(const rt::Control& c) const {
  auto it = controls_.find(const_cast<rt::Control*>(&c));
  return it == controls_.end() ? nullptr : it->second.widget.data();
}

bool QtForms::ownsWindow(unsigned long id) const {
  for (const auto& [f, v] : forms_)
    if (v.window && v.window->testAttribute(Qt::WA_WState_Created) && v.window->winId() == id) return true;
  return false;
}

unsigned long QtForms::windowId(rt::Form& f) {
  if (!windowOf(f)) sync();
  QWidget* w = windowOf(f);
  return w ? static_cast<unsigned long>(w->winId()) : 0;
}

// A widget went: the next restack of every surface reads Qt's order again.
void QtForms::forgetStacking() {
  for (auto& [surface, sv] : surfaces_) sv.stacked.clear();
}

void QtForms::drop(ControlView& v) {
  if (!v.widget) return;
  forgetStacking();
  surfaces_.erase(v.widget.data());
  byWidget_.erase(v.widget.data());
  if (v.kind == Kind::List) byWidget_.erase(static_cast<QListWidget*>(v.widget.data())->viewport());
  v.widget->hide();
  v.widget->deleteLater();
}

bool QtForms::isLive(const rt::Form* f) const {
  const std::vector<rt::Form*>& live = rt_.forms.all();
  return std::find(live.begin(), live.end(), f) != live.end();
}

// Nothing to do while the model's change count stands where the last sync left it and Qt has
// not moved the focus: an idle table costs two comparisons per sync.
void QtForms::sync() {
  if (applying_) return;
  if (rt_.forms.changes() == synced_) {
    if (!focusMoved_) return;
    focusMoved_ = false;
    for (auto& [f, v] : forms_) syncFocus(*f, v);
    return;
  }
  focusMoved_ = false;
  applying_ = true;
  const std::vector<rt::Form*>& live = rt_.forms.all();
  for (auto it = forms_.begin(); it != forms_.end();) {
    if (std::find(live.begin(), live.end(), it->first) != live.end()) {
      ++it;
      continue;
    }
    for (auto c = controls_.begin(); c != controls_.end();) {
      if (c->second.form == it->first) {
        drop(c->second);
        c = controls_.erase(c);
      } else {
        ++c;
      }
    }
    if (it->second.window) {
      surfaces_.erase(it->second.window.data());
      forgetStacking();
      it->second.window->hide();
      it->second.window->deleteLater();
    }
    it = forms_.erase(it);
  }
  std::set<rt::Control*> seen;
  for (rt::Form* f : live) {
    syncForm(*f);
    syncContainer(*f, forms_[f].window, *f, seen);
  }
  for (auto it = controls_.begin(); it != controls_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    drop(it->second);
    it = controls_.erase(it);
  }
  for (rt::Form* f : live) syncFocus(*f, forms_[f]);
  synced_ = rt_.forms.changes();
  applying_ = false;
}

// Paints what the sync left to paint (Qt's pending update requests of the windows) without
// waiting for the event loop; an unchanged window paints nothing.
void QtForms::paintNow() {
  sync();
  for (auto& [f, v] : forms_)
    if (v.window && v.window->isVisible()) QCoreApplication::sendPostedEvents(v.window, QEvent::UpdateRequest);
  QApplication::sync();
}

QImage QtForms::render(rt::Form& f) {
  sync();
  QWidget* w = windowOf(f);
  if (!w) return {};
  return w->grab().toImage();
}

void QtForms::syncForm(rt::Form& f) {
  FormView& v = forms_[&f];
  if (!v.window) {
    v = FormView{};
    v.window = new Surface(*this, f, f, nullptr);
  }
  Surface* w = v.window;
  Qt::WindowFlags flags = Qt::Window;
  if (f.BorderStyle == 0) flags |= Qt::FramelessWindowHint;
  if (!f.ShowInTaskbar) flags |= Qt::Tool;
  if (f.TopMost) flags |= Qt::WindowStaysOnTopHint;
  if (flags != v.flags) {
    w->setWindowFlags(flags);  // hides the window: shown again below
    v.flags = flags;
    v.shown = false;
  }
  if (f.Caption != v.caption) {
    w->setWindowTitle(text(f.Caption));
    v.caption = f.Caption;
  }
  QRect g = formRect(f);
  if (g != v.geometry) {
    w->setGeometry(g);
    v.geometry = g;
  }
  if (f.Opacity != v.opacity) {
    w->setWindowOpacity(std::clamp(f.Opacity.get(), 0, 255) / 255.0);
    v.opacity = f.Opacity;
  }
  const void* maskKey = f.ShapeByKeyColour ? static_cast<const void*>(f.Picture->data()) : nullptr;
  if (maskKey != v.mask) {
    v.mask = maskKey;
    if (!maskKey) {
      w->clearMask();
    } else {
      auto m = masks_.find(maskKey);
      if (m == masks_.end()) {
        const QImage& img = image(f.Picture);
        QRegion region;
        if (!img.isNull()) region = QRegion(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, 0), Qt::MaskInColor)));
        m = masks_.emplace(maskKey, region).first;
      }
      if (m->second.isEmpty()) w->clearMask();
      else w->setMask(m->second);
    }
  }
  if (!f.Visible) {
    if (w->isVisible()) w->hide();
    v.shown = false;
  } else if (!v.shown || v.state != f.windowState()) {
    if (f.windowState() == 1) showMinimised(w);
    else showNormal(w);
    v.shown = true;
    v.state = f.windowState();
  }
  if (f.systemMoveRequests != v.moves) {
    v.moves = f.systemMoveRequests;
    if (w->windowHandle() && w->isVisible()) w->windowHandle()->startSystemMove();
  }
  if (f.raiseRequests != v.raises) {
    v.raises = f.raiseRequests;
    if (w->isVisible()) {
      w->raise();
      w->activateWindow();
    }
  }
}

QtForms::ControlView& QtForms::viewFor(rt::Control& c, QWidget* parent, rt::Form& f) {
  auto it = controls_.find(&c);
  Kind kind = dynamic_cast<rt::PictureBox*>(&c) ? Kind::Box
              : dynamic_cast<rt::ListBox*>(&c)  ? Kind::List
              : dynamic_cast<rt::TextBox*>(&c)  ? Kind::Text
              : dynamic_cast<rt::WebPanel*>(&c) ? Kind::Web
                                                : Kind::Button;
  if (it != controls_.end() && it->second.widget && it->second.kind == kind && it->second.widget->parentWidget() == parent)
    return it->second;
  if (it != controls_.end()) {
    drop(it->second);
    controls_.erase(it);
  }
  ControlView v;
  v.kind = kind;
  v.form = &f;
  QWidget* w = nullptr;
  switch (kind) {
    case Kind::Box:
      w = new Surface(*this, *dynamic_cast<rt::PictureBox*>(&c), f, parent);
      break;
    case Kind::List: {
      auto* list = new QListWidget(parent);
      list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setFocusPolicy(Qt::NoFocus);
      list->setMouseTracking(true);
      list->viewport()->setMouseTracking(true);
      if (dynamic_cast<rt::PictureBox*>(&c.container())) list->setFrameShape(QFrame::NoFrame);
      list->viewport()->installEventFilter(this);
      byWidget_[list->viewport()] = &c;
      QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, [this, list](int value) {
        if (applying_) return;
        rt::Control* ctl = controlOf(list);
        if (auto* lb = dynamic_cast<rt::ListBox*>(ctl)) {
          lb->TopIndex = value;
          controls_[ctl].topIndex = value;
        }
      });
      w = list;
      break;
    }
    case Kind::Text: {
      auto* edit = new QLineEdit(parent);
      edit->setFrame(false);
      QObject::connect(edit, &QLineEdit::textEdited, [this, edit](const QString& t) {
        auto* tb = dynamic_cast<rt::TextBox*>(controlOf(edit));
        if (!tb) return;
        std::string s = t.toStdString();
        int caret = edit->cursorPosition();
        loop_.guarded([&] {
          tb->SelStart = caret;
          tb->setText(s);
        });
      });
      QObject::connect(edit, &QLineEdit::cursorPositionChanged, [this, edit](int, int now) {
        if (applying_) return;
        if (auto* tb = dynamic_cast<rt::TextBox*>(controlOf(edit))) tb->SelStart = now;
      });
      w = edit;
      break;
    }
    case Kind::Button:
      w = new QPushButton(parent);
      w->setFocusPolicy(Qt::NoFocus);
      break;
    case Kind::Web:
      // The page takes its own mouse and keys; the browser fills this widget.
      w = new QWidget(parent);
      byWidget_[w] = &c;
      v.widget = w;
      controls_[&c] = v;
      if (webHostMade) webHostMade(*static_cast<rt::WebPanel*>(&c), w);
      return controls_[&c];
  }
  w->installEventFilter(this);
  byWidget_[w] = &c;
  v.widget = w;
  return controls_[&c] = v;
}

void QtForms::syncContainer(rt::Container& c, QWidget* surface, rt::Form& f, std::set<rt::Control*>& seen) {
  std::vector<rt::Control*> windowed = c.windowedChildren();
  for (rt::Control* ctl : windowed) {
    auto* box = dynamic_cast<rt::PictureBox*>(ctl);
    bool known = box || dynamic_cast<rt::ListBox*>(ctl) || dynamic_cast<rt::TextBox*>(ctl) ||
                 dynamic_cast<rt::CommandButton*>(ctl) || dynamic_cast<rt::WebPanel*>(ctl);
    if (!known) continue;
    ControlView& v = viewFor(*ctl, surface, f);
    seen.insert(ctl);
    if (v.revision != ctl->revision().count()) {
      syncControl(*ctl, v);
      v.revision = ctl->revision().count();
    }
    if (box) syncContainer(*box, v.widget, f, seen);
  }
  // Windowed controls stack in their model order, back to front.
  std::vector<QWidget*> order;
  for (rt::Control* ctl : windowed) {
    auto it = controls_.find(ctl);
    if (it != controls_.end() && it->second.widget) order.push_back(it->second.widget);
  }
  SurfaceView& sv = surfaces_[surface];
  restack(surface, sv.stacked, order);
  QRegion damage = damaged(c, sv);
  if (!damage.isEmpty()) surface->update(damage);
}

// What of a surface must be painted again since it was last synced: all of it when its
// background changed; for each windowless control that changed, came, went or moved in the
// stacking order, where it was and where it is.
QRegion QtForms::damaged(rt::Container& c, SurfaceView& sv) {
  QRegion damage;
  if (sv.layout != c.layout().count()) {
    sv.layout = c.layout().count();
    auto* box = dynamic_cast<rt::PictureBox*>(&c);
    auto* form = dynamic_cast<rt::Form*>(&c);
    SurfaceView::Background now{box ? box->Picture->data() : form->Picture->data(),
                                box ? box->BackColor.get() : form->BackColor.get(),
                                form ? form->Painted.get() : std::vector<rt::Form::PaintedPiece>{}};
    if (!(now == sv.background)) {
      sv.background = std::move(now);
      damage = QRect(0, 0, 1 << 16, 1 << 16);
    }
    std::vector<rt::Control*> windowless = c.windowlessChildren();
    if (windowless != sv.windowless) {
      // Those that went, and those out of their former order, are drawn anew.
      std::unordered_map<const rt::Control*, int> before;
      for (std::size_t i = 0; i < sv.windowless.size(); ++i) before[sv.windowless[i]] = static_cast<int>(i);
      std::vector<int> places;
      std::vector<std::size_t> kept;
      for (std::size_t i = 0; i < windowless.size(); ++i)
        if (auto it = before.find(windowless[i]); it != before.end()) {
          places.push_back(it->second);
          kept.push_back(i);
          before.erase(it);
        }
      for (const auto& [gone, place] : before) {
        sv.captions.forget(gone);
        if (auto d = sv.drawn.find(gone); d != sv.drawn.end()) {
          damage += d->second.rect;
          sv.drawn.erase(d);
        }
      }
      std::vector<int> inOrder = longestIncreasing(places);
      std::set<int> stay(inOrder.begin(), inOrder.end());
      for (std::size_t k = 0; k < kept.size(); ++k)
        if (!stay.count(places[k])) sv.drawn[windowless[kept[k]]].revision = 0;  // drawn again below
      sv.windowless = std::move(windowless);
    }
  }
  for (rt::Control* ctl : sv.windowless) {
    SurfaceView::Drawn& d = sv.drawn[ctl];
    if (d.revision == ctl->revision().count()) continue;
    QRect r = drawnRect(*ctl, *this, sv.captions);
    damage += d.rect;
    damage += r;
    d = {ctl->revision().count(), r};
  }
  return damage;
}

// Brings the widgets into the given order (back to front) among their siblings, moving only
// those out of place: a restack makes Qt repaint what the moved widgets cover, so an unchanged
// order (the same as `last`, the order of the last restack) must cost nothing.
void QtForms::restack(QWidget* surface, std::vector<QWidget*>& last, const std::vector<QWidget*>& order) {
  if (last == order) return;
  last = order;
  std::map<const QObject*, int> wanted;
  for (std::size_t i = 0; i < order.size(); ++i) wanted[order[i]] = static_cast<int>(i);
  // Where each widget stands now: its place in the wanted order, read in Qt's stacking order.
  std::vector<int> now;
  for (const QObject* o : surface->children())
    if (auto it = wanted.find(o); it != wanted.end()) now.push_back(it->second);
  // The longest run already in order stays; the others move.
  std::vector<bool> keep(order.size(), false);
  for (int i : longestIncreasing(now)) keep[static_cast<std::size_t>(i)] = true;
  for (std::size_t i = order.size(); i-- > 0;) {
    if (keep[i]) continue;
    if (i + 1 == order.size()) order[i]->raise();
    else order[i]->stackUnder(order[i + 1]);
  }
}

void QtForms::syncControl(rt::Control& c, ControlView& v) {
  QWidget* w = v.widget;
  QRect g = rectOf(c);
  if (g != v.geometry) {
    w->setGeometry(g);
    v.geometry = g;
  }
  if (w->isEnabled() != c.Enabled) w->setEnabled(c.Enabled);
  if (w->isVisibleTo(w->parentWidget()) != c.Visible) w->setVisible(c.Visible);
  QString tip = text(c.ToolTipText);
  if (w->toolTip() != tip) w->setToolTip(tip);
  switch (v.kind) {
    case Kind::Box:
    case Kind::Web:
      break;
    case Kind::List: {
      auto& lb = static_cast<rt::ListBox&>(c);
      auto* list = static_cast<QListWidget*>(w);
      if (lb.items() != v.items) {
        list->clear();
        for (const std::string& s : lb.items()) list->addItem(text(s));
        v.items = lb.items();
        v.listIndex = -2;
        v.topIndex = -1;
      }
      if (lb.ListIndex != v.listIndex) {
        list->setCurrentRow(lb.ListIndex);
        if (lb.ListIndex < 0) list->clearSelection();
        v.listIndex = lb.ListIndex;
      }
      if (lb.TopIndex != v.topIndex) {
        list->verticalScrollBar()->setValue(lb.TopIndex);
        v.topIndex = lb.TopIndex;
      }
      QFont font = fontOf(lb.Font);
      if (list->font() != font) list->setFont(font);
      QPalette pal = list->palette();
      if (pal.color(QPalette::Text) != colour(lb.ForeColor) || pal.color(QPalette::Base) != colour(lb.BackColor)) {
        pal.setColor(QPalette::Text, colour(lb.ForeColor));
        pal.setColor(QPalette::Base, colour(lb.BackColor));
        list->setPalette(pal);
      }
      break;
    }
    case Kind::Text: {
      auto& tb = static_cast<rt::TextBox&>(c);
      auto* edit = static_cast<QLineEdit*>(w);
      edit->setMaxLength(tb.MaxLength > 0 ? tb.MaxLength.get() : 32767);
      if (tb.text() != v.text || edit->text().toStdString() != tb.text()) {
        edit->setText(text(tb.text()));
        v.text = tb.text();
        v.selStart = -1;
      }
      if (tb.SelStart != v.selStart) {
        edit->setCursorPosition(tb.SelStart);
        v.selStart = tb.SelStart;
      }
      QFont font = fontOf(tb.Font);
      if (edit->font() != font) edit->setFont(font);
      QPalette pal = edit->palette();
      if (pal.color(QPalette::Text) != colour(tb.ForeColor) || pal.color(QPalette::Base) != colour(tb.BackColor)) {
        pal.setColor(QPalette::Text, colour(tb.ForeColor));
        pal.setColor(QPalette::Base, colour(tb.BackColor));
        edit->setPalette(pal);
      }
      break;
    }
    case Kind::Button: {
      auto& b = static_cast<rt::CommandButton&>(c);
      auto* button = static_cast<QPushButton*>(w);
      if (button->text() != text(b.Caption)) button->setText(text(b.Caption));
      if (b.Picture->data() != v.picture) {
        v.picture = b.Picture->data();
        const QImage& img = image(b.Picture);
        button->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
        button->setIconSize(img.isNull() ? QSize() : img.size());
        button->setFlat(!img.isNull());
      }
      QFont font = fontOf(b.Font);
      if (button->font() != font) button->setFont(font);
      break;
    }
  }
}

void QtForms::syncFocus(rt::Form& f, FormView& v) {
  if (!v.window) return;
  QWidget* want = v.window;
  if (auto* tb = dynamic_cast<rt::TextBox*>(f.focused())) {
    auto it = controls_.find(tb);
    if (it != controls_.end() && it->second.widget && it->second.widget->isVisible()) want = it->second.widget;
  }
  if (v.window->focusWidget() != want) want->setFocus(Qt::OtherFocusReason);
}

}  // namespace rtqt

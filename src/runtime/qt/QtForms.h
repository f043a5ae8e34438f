#pragma once
// The forms on screen. The model (rt::Form, rt::Control) counts every change to what shows (see
// rt::Revision); this view is synced after every event the program handles and whenever a
// handler pumps, does nothing while the count stands (and Qt kept the focus where it was),
// and otherwise keeps Qt in step, touching only what changed:
// - each loaded form is a top-level window (frameless, off the task bar, translucent, shaped
//   by a key colour, on top, moved by the system as the form says);
// - a form and each picture box is one painted surface: its background, then its windowless
//   controls (images, labels) in their stacking order;
// - the windowed controls are real Qt widgets above them (list boxes, text boxes, buttons,
//   picture boxes), stacked in their own order;
// - a surface repaints only the places of the windowless controls that changed.
// Mouse and keys go back into the model through rt::Input, which does the hit testing.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/qt/Captions.h"
#include "runtime/qt/QtLoop.h"

namespace rtqt {

class Surface;

class QtForms : public QObject {
 public:
  QtForms(rt::Runtime& rt, QtLoop& loop);
  ~QtForms() override;

  // Brings every window in step with the model and schedules a repaint.
  void sync();
  // The same, then paints at once (before a blocking sleep).
  void paintNow();
  // Whether the form is still loaded (its window may outlive it until the next sync).
  bool isLive(const rt::Form* f) const;
  // The form's window (nullptr when the form is not loaded).
  QWidget* windowOf(const rt::Form& f) const;
  // The widget of a windowed control (nullptr when it has none).
  QWidget* widgetOf(const rt::Control& c) const;
  // Whether the X11 window id belongs to one of the forms' windows.
  bool ownsWindow(unsigned long id) const;
  // The X11 window id of the form's window, which is made (synced) when it is not there yet;
  // 0 when the form has no window.
  unsigned long windowId(rt::Form& f);
  // The form's client area as it is drawn now.
  QImage render(rt::Form& f);

  // The decoded picture (null image for an empty or broken one).
  const QImage& image(const rt::Picture& p);

  // The window system asks to close a form's window (the title bar's close box).
  std::function<void(rt::Form&)> closeRequested;
  // A web panel's widget was made: the browser puts the panel's page in it.
  std::function<void(rt::WebPanel&, QWidget* host)> webHostMade;

  // Used by the surfaces.
  void paintContainer(QPainter& p, const QWidget* surface, rt::Container& c, const QRegion& region);
  void mouseEvent(QWidget* w, rt::Form& f, QEvent* e);
  void keyEvent(rt::Form& f, QKeyEvent* e);
  void windowStateChanged(rt::Form& f, QWidget* w);
  void windowMoved(rt::Form& f, QWidget* w);
  void updateCursor(QWidget* w, rt::Form& f, QPoint formPos);
  bool applying() const { return applying_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  friend class Surface;

 private:
  enum class Kind { Box, List, Text, Button, Web };
  struct FormView {
    QPointer<Surface> window;
    Qt::WindowFlags flags;
    QRect geometry;
    bool shown = false;
    int state = -1;
    int opacity = -1;
    std::string caption;
    const void* mask = nullptr;
    int moves = 0, raises = 0;
  };
  struct ControlView {
    Kind kind;
    rt::Form* form = nullptr;
    QPointer<QWidget> widget;
    QRect geometry;
    std::vector<std::string> items;
    int listIndex = -2, topIndex = -1;
    std::string text;
    int selStart = -1;
    const void* picture = nullptr;
    std::uint64_t revision = 0;  // the control's revision last synced
  };
  // What a painted surface showed at the last sync.
  struct SurfaceView {
    struct Background {
      const void* picture = nullptr;
      std::uint32_t colour = 0;
      std::vector<rt::Form::PaintedPiece> painted;
      bool operator==(const Background&) const = default;
    };
    struct Drawn {
      std::uint64_t revision = 0;
      QRect rect;
    };
    std::uint64_t layout = 0;  // the container's layout revision
    Background background;
    std::vector<rt::Control*> windowless;  // back to front
    std::unordered_map<const rt::Control*, Drawn> drawn;
    Captions captions;  // its labels' captions as laid out for the last paint
    std::vector<QWidget*> stacked;  // its windowed widgets as last stacked, back to front
  };

  void syncForm(rt::Form& f);
  void syncContainer(rt::Container& c, QWidget* surface, rt::Form& f, std::set<rt::Control*>& seen);
  void syncControl(rt::Control& c, ControlView& v);
  void restack(QWidget* surface, std::vector<QWidget*>& last, const std::vector<QWidget*>& order);
  void forgetStacking();
  QRegion damaged(rt::Container& c, SurfaceView& sv);
  ControlView& viewFor(rt::Control& c, QWidget* parent, rt::Form& f);
  void syncFocus(rt::Form& f, FormView& v);
  void drop(ControlView& v);
  rt::Control* controlOf(QObject* o) const;

  rt::Runtime& rt_;
  QtLoop& loop_;
  bool applying_ = false;
  std::uint64_t synced_ = 0;  // the model's change count at the last sync
  bool focusMoved_ = false;   // Qt's focus changed since the last sync
  std::map<rt::Form*, FormView> forms_;
  std::map<rt::Control*, ControlView> controls_;
  std::map<QObject*, rt::Control*> byWidget_;
  struct Decoded {
    rt::Picture keep;
    QImage image;
  };
  std::map<const void*, Decoded> images_;
  std::map<const void*, QRegion> masks_;
  std::map<const QWidget*, SurfaceView> surfaces_;
};

}  // namespace rtqt

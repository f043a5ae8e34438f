#pragma once
// Forms: top-level windows holding controls. A form is loaded on first touch through its
// FormRef (its load step runs), unloaded on request, and comes back with its design values when
// touched again. Loaded forms are enumerable (the runtime's Forms collection).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Controls.h"

namespace rt {

class Forms;

class Form : public Container {
 public:
  Form(Forms& forms, std::string name, ScaleMode mode = ScaleMode::Twips);
  ~Form() override;
  Form* ownerForm() override { return this; }

  // The load and unload steps.
  virtual void Form_Load() {}
  virtual void Form_Unload() {}

  void Show();
  void Hide();
  // Normal (0) or minimised (1); a change raises Resize.
  void setWindowState(int state);
  int windowState() const { return windowState_; }
  void SetFocus(Control* c);
  Control* focused() const { return focus_; }
  // Asks the window system to move the window with the mouse (the caption drag).
  void startSystemMove() {
    ++systemMoveRequests;
    layout_.bump();
  }
  // Brings the window to the top without keeping it there, and gives it the focus.
  void bringToTop() {
    ++raiseRequests;
    layout_.bump();
  }

  std::string Name;
  Shown<std::string> Caption{layout_, {}};
  std::string Tag;
  Shown<double> Left{layout_, 0}, Top{layout_, 0}, Width{layout_, 0}, Height{layout_, 0};  // twips
  Shown<bool> Visible{layout_, false};
  bool KeyPreview = false;
  Shown<int> BorderStyle{layout_, 0};       // 0 none, 1 fixed single, 2 sizable
  Shown<bool> ShowInTaskbar{layout_, true};
  Shown<bool> TopMost{layout_, false};
  Shown<int> Opacity{layout_, 255};         // layered alpha 0..255
  Shown<bool> ShapeByKeyColour{layout_, false};  // window region: every pixel but the colour of (0,0)
  Shown<rt::Picture> Picture{layout_, {}};       // background
  Shown<std::uint32_t> BackColor{layout_, rgb(212, 208, 200)};
  // The window's persistent drawing: pieces of a picture copied onto the window, the source
  // piece stretched over the target, both in the form's units; drawn over the background, below
  // every control.
  struct PaintedPiece {
    rt::Picture picture;
    double left, top, width, height;
    double srcLeft, srcTop, srcWidth, srcHeight;
    bool operator==(const PaintedPiece&) const = default;
  };
  Shown<std::vector<PaintedPiece>> Painted{layout_, {}};

  IndexHandler Resize, Activate;
  KeyHandler FormKeyDown;
  KeyPressHandler FormKeyPress;

  // Backend bookkeeping and counters for tests.
  int systemMoveRequests = 0;
  int raiseRequests = 0;
  void* backendData = nullptr;

 private:
  Forms& forms_;
  int windowState_ = 0;
  Control* focus_ = nullptr;
};

// The loaded forms, in load order.
class Forms {
 public:
  const std::vector<Form*>& all() const { return forms_; }
  // Every change to what the forms show, counted (see Revision); loading or unloading a form
  // counts too.
  std::uint64_t changes() const { return changes_; }
  std::uint64_t* changeTotal() { return &changes_; }
  Form* byCaption(const std::string& caption) const;
  // The window system's id of the form's window (on X11 the window id, which an item plug-in
  // draws into), made when the form has none yet; 0 without a window system (the headless
  // runtime). The backend sets `windowIdOf`.
  std::uint64_t windowId(Form& f) const { return windowIdOf ? windowIdOf(f) : 0; }
  std::function<std::uint64_t(Form&)> windowIdOf;
  void add(Form* f) {
    forms_.push_back(f);
    ++changes_;
  }
  void remove(Form* f);

 private:
  std::vector<Form*> forms_;
  std::uint64_t changes_ = 0;
};

// A form by name: created and loaded on first touch, destroyed by Unload.
template <class T>
class FormRef {
 public:
  explicit FormRef(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}

  T& operator()() {
    if (!form_) {
      form_ = make_();
      form_->Form_Load();
    }
    return *form_;
  }
  T* loaded() const { return form_.get(); }
  bool isLoaded() const { return form_ != nullptr; }
  // Hides the form when it is loaded; does not load it.
  void hideIfLoaded() {
    if (form_) form_->Hide();
  }
  void Unload() {
    if (!form_) return;
    std::unique_ptr<T> f = std::move(form_);
    f->Form_Unload();
  }

 private:
  std::function<std::unique_ptr<T>()> make_;
  std::unique_ptr<T> form_;
};

}  // namespace rt

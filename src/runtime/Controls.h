#pragma once
// Forms' controls as plain objects with the properties and events the program uses.
//
// Windowless controls (Image, Label) are drawn by their container in one stacking order;
// windowed controls (PictureBox, ListBox, TextBox, CommandButton, WebPanel) always lie above the
// windowless ones of the same container. Positions are in the container's units: pixels inside
// a picture box, twips on a form unless the form says pixels.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/Picture.h"

namespace rt {

class Container;
class Form;

// Counts the changes to what the screen shows of one object (a control, a form, a container's
// order of children), and each also on the model's total, so a view in step with the model
// tells with one comparison that nothing is to be done, and otherwise which objects changed.
//
// An object's count is the model's total at its last change (or at its making): no two objects'
// counts meet, so a view never takes a new object for an unchanged one it knew.
class Revision {
 public:
  explicit Revision(std::uint64_t* total) : total_(total) { bump(); }
  Revision(const Revision&) = delete;
  Revision& operator=(const Revision&) = delete;
  void bump() { count_ = total_ ? ++*total_ : count_ + 1; }
  std::uint64_t count() const { return count_; }
  std::uint64_t* total() const { return total_; }

 private:
  std::uint64_t count_ = 0;
  std::uint64_t* total_;
};

// A property that shows on screen: reads as its value; an assignment that changes the value
// counts on the owner's revision. One standing alone (a font made apart from any control)
// counts nowhere.
template <class T>
class Shown {
 public:
  Shown() = default;
  Shown(const T& v) : v_(v) {}  // NOLINT: a standalone value, as a plain field would be
  Shown(Revision& owner, T v) : v_(std::move(v)), owner_(&owner) {}
  Shown(const Shown&) = delete;  // an owned copy names its owner: Shown(owner, design)
  Shown& operator=(const Shown& o) {
    set(o.v_);
    return *this;
  }
  template <class U>
    requires std::is_assignable_v<T&, U&&>
  Shown& operator=(U&& v) {
    set(T(std::forward<U>(v)));
    return *this;
  }

  operator const T&() const { return v_; }  // NOLINT: reads as the value
  const T& get() const { return v_; }
  const T* operator->() const { return &v_; }

  // In-place arithmetic, as on the plain value.
  template <class U>
  Shown& operator+=(const U& d) requires requires(T t, U u) { t += u; } {
    T v = v_;
    v += d;
    set(std::move(v));
    return *this;
  }
  template <class U>
  Shown& operator-=(const U& d) requires requires(T t, U u) { t -= u; } {
    T v = v_;
    v -= d;
    set(std::move(v));
    return *this;
  }
  template <class U>
  Shown& operator*=(const U& d) requires requires(T t, U u) { t *= u; } {
    T v = v_;
    v *= d;
    set(std::move(v));
    return *this;
  }
  template <class U>
  Shown& operator/=(const U& d) requires requires(T t, U u) { t /= u; } {
    T v = v_;
    v /= d;
    set(std::move(v));
    return *this;
  }
  void clear() requires requires(T& t) { t.clear(); } { set(T{}); }

  // The reading members of strings and vectors.
  bool empty() const requires requires(const T& t) { t.empty(); } { return v_.empty(); }
  auto size() const requires requires(const T& t) { t.size(); } { return v_.size(); }
  auto length() const requires requires(const T& t) { t.length(); } { return v_.length(); }
  const char* c_str() const requires std::is_same_v<T, std::string> { return v_.c_str(); }
  auto begin() const requires requires(const T& t) { t.begin(); } { return v_.begin(); }
  auto end() const requires requires(const T& t) { t.end(); } { return v_.end(); }
  decltype(auto) operator[](std::size_t i) const requires requires(const T& t) { t[i]; } { return v_[i]; }
  template <class... A>
  auto find(A&&... a) const requires requires(const T& t) { t.find(std::forward<A>(a)...); } {
    return v_.find(std::forward<A>(a)...);
  }
  template <class... A>
  auto substr(A&&... a) const requires requires(const T& t) { t.substr(std::forward<A>(a)...); } {
    return v_.substr(std::forward<A>(a)...);
  }

  // The reading members of pictures.
  auto id() const requires requires(const T& t) { t.id(); } { return v_.id(); }
  decltype(auto) name() const requires requires(const T& t) { t.name(); } { return v_.name(); }
  auto width() const requires requires(const T& t) { t.width(); } { return v_.width(); }
  auto height() const requires requires(const T& t) { t.height(); } { return v_.height(); }
  auto data() const requires requires(const T& t) { t.data(); } { return v_.data(); }

  // Comparisons and concatenation of class values (arithmetic ones convert to the built-ins).
  friend bool operator==(const Shown& a, const Shown& b) requires(!std::is_arithmetic_v<T>) { return a.v_ == b.v_; }
  friend bool operator==(const Shown& a, const T& b) requires(!std::is_arithmetic_v<T>) { return a.v_ == b; }
  friend T operator+(const Shown& a, const T& b) requires std::is_same_v<T, std::string> { return a.v_ + b; }
  friend T operator+(const T& a, const Shown& b) requires std::is_same_v<T, std::string> { return a + b.v_; }
  friend T operator+(const Shown& a, const char* b) requires std::is_same_v<T, std::string> { return a.v_ + b; }
  friend T operator+(const char* a, const Shown& b) requires std::is_same_v<T, std::string> { return a + b.v_; }
  friend std::ostream& operator<<(std::ostream& o, const Shown& s) requires requires(std::ostream& os, const T& t) { os << t; } {
    return o << s.v_;
  }

 private:
  void set(T v) {
    if (v_ == v) return;
    v_ = std::move(v);
    if (owner_) owner_->bump();
  }
  T v_{};
  Revision* owner_ = nullptr;
};

struct Font {
  Font() = default;
  Font(const Font& o) : Name(o.Name.get()), Size(o.Size.get()), Bold(o.Bold.get()), Charset(o.Charset.get()) {}
  // The font of a control: each change counts on the control.
  explicit Font(Revision& owner) : Name(owner, "宋体"), Size(owner, 9.0), Bold(owner, false), Charset(owner, 134) {}
  Font(Revision& owner, const Font& design)
      : Name(owner, design.Name), Size(owner, design.Size), Bold(owner, design.Bold), Charset(owner, design.Charset) {}
  Font& operator=(const Font& o) {
    Name = o.Name;
    Size = o.Size;
    Bold = o.Bold;
    Charset = o.Charset;
    return *this;
  }
  bool operator==(const Font& o) const {
    return Name.get() == o.Name.get() && Size == o.Size && Bold == o.Bold && Charset == o.Charset;
  }

  Shown<std::string> Name{std::string("宋体")};
  Shown<double> Size{9.0};
  Shown<bool> Bold{false};
  Shown<int> Charset{134};
};

// Colours are the runtime's: red in the low byte, blue in the high byte.
constexpr std::uint32_t rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r & 255) | (static_cast<std::uint32_t>(g & 255) << 8) |
         (static_cast<std::uint32_t>(b & 255) << 16);
}

struct MouseArgs {
  int Button = 1;  // 1 left, 2 right, 4 middle
  int Shift = 0;
  double X = 0;  // in the control's container units, relative to the control
  double Y = 0;
};

// Event handlers take the control's index in its array (-1 for a single control).
using MouseHandler = std::function<void(int index, const MouseArgs&)>;
using IndexHandler = std::function<void(int index)>;
using KeyHandler = std::function<void(int index, int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int index, int& keyAscii)>;

enum class ScaleMode { Twips, Pixels };

class Control {
 public:
  Control(Container& parent, std::string name, int index = -1);
  virtual ~Control();
  Control& operator=(const Control&) = delete;

  virtual bool windowed() const = 0;
  // A hidden copy of this control's properties in the same container (control arrays).
  virtual std::unique_ptr<Control> copyAs(int index) const = 0;

  void Move(double left, double top);
  void Move(double left, double top, double width, double height);
  // 0 brings the control to the front of its kind, 1 sends it to the back.
  void ZOrder(int position = 0);
  Container& container() const { return *parent_; }
  Form* form() const;
  // What of this control shows changed (its geometry, visibility, content).
  const Revision& revision() const { return revision_; }

 protected:
  Revision revision_;

 public:
  std::string Name;
  int Index = -1;
  Shown<double> Left{revision_, 0}, Top{revision_, 0}, Width{revision_, 0}, Height{revision_, 0};
  Shown<bool> Visible{revision_, true};
  Shown<bool> Enabled{revision_, true};
  std::string Tag;
  Shown<std::string> ToolTipText{revision_, {}};
  int MousePointer = 0;  // 0 default, 1 arrow, 15 size-all, 99 custom (the hand)

  MouseHandler MouseDown, MouseMove, MouseUp;
  IndexHandler Click, DblClick;
  KeyHandler KeyDown;
  KeyPressHandler KeyPress;

 protected:
  // Copy for control arrays: the same properties and handlers, hidden, in the same container.
  Control(const Control& design);

 private:
  Container* parent_;
};

class Container {
 public:
  // total: the model's count of every change (see Revision).
  Container(ScaleMode mode, std::uint64_t* total) : Scale(mode), layout_(total) {}
  virtual ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  ScaleMode Scale;
  // Children back to front; windowless ones are drawn below every windowed one.
  const std::vector<Control*>& children() const { return children_; }
  std::vector<Control*> windowlessChildren() const;
  std::vector<Control*> windowedChildren() const;
  // Pixels per unit of this container (1, or 1/15 for twips).
  double pixelsPerUnit() const { return Scale == ScaleMode::Twips ? 1.0 / 15.0 : 1.0; }
  virtual Form* ownerForm() = 0;

  // Bookkeeping, called by Control.
  void attach(Control* c);
  void detach(Control* c);
  void toFront(Control* c);
  void toBack(Control* c);
  // Position of a child in the stacking order (0 = back).
  int stackIndex(const Control* c) const;
  // The set and order of the children, and the container's own background, changed.
  const Revision& layout() const { return layout_; }
  std::uint64_t* changeTotal() const { return layout_.total(); }

  // Mouse events on the container itself (a picture box or a form).
  MouseHandler MouseDownSelf, MouseMoveSelf, MouseUpSelf;

 protected:
  Revision layout_;

 private:
  std::vector<Control*> children_;
};

class Image : public Control {
 public:
  Image(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  bool windowed() const override { return false; }
  std::unique_ptr<Control> copyAs(int index) const override;

  // A stretched image scales its picture to its size; an unstretched one takes the picture's
  // natural size whenever a picture is assigned.
  Shown<bool> Stretch{revision_, false};
  const rt::Picture& picture() const { return picture_; }
  void setPicture(const rt::Picture& p);
  void clearPicture();

 protected:
  Image(const Image& design);

 private:
  rt::Picture picture_;
};

class Label : public Control {
 public:
  Label(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  bool windowed() const override { return false; }
  std::unique_ptr<Control> copyAs(int index) const override;

  Shown<std::string> Caption{revision_, {}};
  Shown<std::uint32_t> ForeColor{revision_, 0};
  Shown<std::uint32_t> BackColor{revision_, rgb(255, 255, 255)};
  Shown<int> BackStyle{revision_, 0};  // 0 transparent, 1 opaque
  Shown<int> Alignment{revision_, 0};  // 0 left, 1 right, 2 centre
  bool AutoSize = false;
  bool WordWrap = false;
  rt::Font Font{revision_};

 protected:
  Label(const Label& design);
};

class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, std::string name, int index = -1)
      : Control(parent, std::move(name), index), Container(ScaleMode::Pixels, parent.changeTotal()) {}
  bool windowed() const override { return true; }
  std::unique_ptr<Control> copyAs(int index) const override;
  Form* ownerForm() override { return form(); }

  Shown<rt::Picture> Picture{layout_, {}};  // the background, drawn at its natural size from the top left
  Shown<std::uint32_t> BackColor{layout_, rgb(0, 0, 0)};
  int BorderStyle = 0;
  bool AutoRedraw = false;
  bool AutoSize = false;
  bool HasFocus = false;
};

class ListBox : public Control {
 public:
  ListBox(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  bool windowed() const override { return true; }
  std::unique_ptr<Control> copyAs(int index) const override;

  void AddItem(const std::string& text, int at = -1);
  void RemoveItem(int at);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  // The item at i; a faulty index is a run-time fault, as in the runtime.
  const std::string& List(int i) const;
  void setList(int i, const std::string& text);
  const std::vector<std::string>& items() const { return items_; }

  Shown<int> ListIndex{revision_, -1};
  Shown<int> TopIndex{revision_, 0};
  Shown<std::uint32_t> ForeColor{revision_, 0};
  Shown<std::uint32_t> BackColor{revision_, rgb(255, 255, 255)};
  rt::Font Font{revision_};

 protected:
  ListBox(const ListBox& design);

 private:
  std::vector<std::string> items_;
};

class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  bool windowed() const override { return true; }
  std::unique_ptr<Control> copyAs(int index) const override;

  const std::string& text() const { return text_; }
  // Sets the text (cut to MaxLength characters when it is set) and raises Change.
  void setText(const std::string& t);

  Shown<int> SelStart{revision_, 0};
  Shown<int> MaxLength{revision_, 0};  // 0: no limit
  Shown<std::uint32_t> ForeColor{revision_, 0};
  Shown<std::uint32_t> BackColor{revision_, rgb(255, 255, 255)};
  rt::Font Font{revision_};
  IndexHandler Change, GotFocus, LostFocus;

 protected:
  TextBox(const TextBox& design);

 private:
  std::string text_;
};

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  bool windowed() const override { return true; }
  std::unique_ptr<Control> copyAs(int index) const override;

  Shown<std::string> Caption{revision_, {}};
  Shown<rt::Picture> Picture{revision_, {}};
  rt::Font Font{revision_};

 protected:
  CommandButton(const CommandButton& design);
};

// A control array: member 0 is the design member; Load(i) makes member i a hidden copy of
// member 0 in the same container, in front of its kind; Unload(i) removes it.
template <class T>
class ControlArray {
 public:
  ControlArray(Container& parent, const std::string& name) : name_(name) {
    members_[0] = std::make_unique<T>(parent, name, 0);
  }

  T& operator()(int i) const {
    auto it = members_.find(i);
    if (it == members_.end()) throw RuntimeFault(name_ + ": no member " + std::to_string(i));
    return *it->second;
  }
  T& operator[](int i) const { return (*this)(i); }
  T* find(int i) const {
    auto it = members_.find(i);
    return it == members_.end() ? nullptr : it->second.get();
  }
  bool exists(int i) const { return members_.count(i) != 0; }

  void Load(int i) {
    if (exists(i)) throw RuntimeFault(name_ + ": member " + std::to_string(i) + " already loaded");
    const T& design = *members_.begin()->second;
    std::unique_ptr<Control> copy = design.copyAs(i);
    members_[i].reset(static_cast<T*>(copy.release()));
  }
  void Unload(int i) {
    if (i == 0) throw RuntimeFault(name_ + ": the design member cannot be unloaded");
    members_.erase(i);
  }
  int UBound() const { return members_.rbegin()->first; }
  int count() const { return static_cast<int>(members_.size()); }
  const std::string& name() const { return name_; }

  // Loaded members in index order.
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (const auto& [i, m] : members_) out.push_back(m.get());
    return out;
  }

 private:
  std::string name_;
  std::map<int, std::unique_ptr<T>> members_;
};

}  // namespace rt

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
#include <string>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/Picture.h"

namespace rt {

class Container;
class Form;

struct Font {
  std::string Name = "宋体";
  double Size = 9;
  bool Bold = false;
  int Charset = 134;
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

  std::string Name;
  int Index = -1;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Tag;
  std::string ToolTipText;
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
  explicit Container(ScaleMode mode) : Scale(mode) {}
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
  void attach(Control* c) { children_.push_back(c); }
  void detach(Control* c);
  void toFront(Control* c);
  void toBack(Control* c);
  // Position of a child in the stacking order (0 = back).
  int stackIndex(const Control* c) const;

  // Mouse events on the container itself (a picture box or a form).
  MouseHandler MouseDownSelf, MouseMoveSelf, MouseUpSelf;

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
  bool Stretch = false;
  const rt::Picture& picture() const { return picture_; }
  void setPicture(const rt::Picture& p);
  void clearPicture() { picture_ = {}; }

 protected:
  Image(const Image&) = default;

 private:
  rt::Picture picture_;
};

class Label : public Control {
 public:
  Label(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  bool windowed() const override { return false; }
  std::unique_ptr<Control> copyAs(int index) const override;

  std::string Caption;
  std::uint32_t ForeColor = 0;
  std::uint32_t BackColor = rgb(255, 255, 255);
  int BackStyle = 0;  // 0 transparent, 1 opaque
  int Alignment = 0;  // 0 left, 1 right, 2 centre
  bool AutoSize = false;
  bool WordWrap = false;
  rt::Font Font;

 protected:
  Label(const Label&) = default;
};

class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, std::string name, int index = -1)
      : Control(parent, std::move(name), index), Container(ScaleMode::Pixels) {}
  bool windowed() const override { return true; }
  std::unique_ptr<Control> copyAs(int index) const override;
  Form* ownerForm() override { return form(); }

  rt::Picture Picture;  // the background, drawn at its natural size from the top left
  std::uint32_t BackColor = rgb(0, 0, 0);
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

  int ListIndex = -1;
  int TopIndex = 0;
  std::uint32_t ForeColor = 0;
  std::uint32_t BackColor = rgb(255, 255, 255);
  rt::Font Font;

 protected:
  ListBox(const ListBox&) = default;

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

  int SelStart = 0;
  int MaxLength = 0;  // 0: no limit
  std::uint32_t ForeColor = 0;
  std::uint32_t BackColor = rgb(255, 255, 255);
  rt::Font Font;
  IndexHandler Change, GotFocus, LostFocus;

 protected:
  TextBox(const TextBox&) = default;

 private:
  std::string text_;
};

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  bool windowed() const override { return true; }
  std::unique_ptr<Control> copyAs(int index) const override;

  std::string Caption;
  rt::Picture Picture;
  rt::Font Font;

 protected:
  CommandButton(const CommandButton&) = default;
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

/*
 * Keeps the content of controls and the stacking order of containers, counting visible changes so
 * that a view can tell what to redraw. A control attaches itself to its parent when made and
 * detaches when destroyed; the container holds plain pointers and owns none, so it must outlive
 * its controls. Assignments to Shown properties count themselves, while pictures of images, list
 * items and text are plain fields whose setters must call bump().
 */
#include "runtime/Controls.h"

#include <algorithm>

#include "runtime/CodePage.h"

namespace rt {

Control::Control(Container& parent, std::string name, int index)
    : revision_(parent.changeTotal()), Name(std::move(name)), Index(index), parent_(&parent) {
  parent_->attach(this);
}

// Shown cannot be copied, so each one is rebuilt on this copy's revision_; a pointer to the
// design's would count changes on the wrong control. A new property needs its own entry here, or
// copies get its default.
Control::Control(const Control& d)
    : revision_(d.parent_->changeTotal()), Name(d.Name), Index(d.Index), Left(revision_, d.Left),
      Top(revision_, d.Top), Width(revision_, d.Width), Height(revision_, d.Height), Visible(revision_, false),
      Enabled(revision_, d.Enabled), Tag(d.Tag), ToolTipText(revision_, d.ToolTipText),
      MousePointer(d.MousePointer), MouseDown(d.MouseDown), MouseMove(d.MouseMove),
      MouseUp(d.MouseUp), Click(d.Click), DblClick(d.DblClick), KeyDown(d.KeyDown),
      KeyPress(d.KeyPress), parent_(d.parent_) {
  parent_->attach(this);
}

Image::Image(const Image& d) : Control(d), Stretch(revision_, d.Stretch), picture_(d.picture_) {}

Label::Label(const Label& d)
    : Control(d), Caption(revision_, d.Caption), ForeColor(revision_, d.ForeColor), BackColor(revision_, d.BackColor),
      BackStyle(revision_, d.BackStyle), Alignment(revision_, d.Alignment), AutoSize(d.AutoSize),
      WordWrap(d.WordWrap), Font(revision_, d.Font) {}

ListBox::ListBox(const ListBox& d)
    : Control(d), ListIndex(revision_, d.ListIndex), TopIndex(revision_, d.TopIndex),
      ForeColor(revision_, d.ForeColor), BackColor(revision_, d.BackColor), Font(revision_, d.Font),
      items_(d.items_) {}

// text_ is copied directly, not through setText, so making a copy raises no Change.
TextBox::TextBox(const TextBox& d)
    : Control(d), SelStart(revision_, d.SelStart), MaxLength(revision_, d.MaxLength),
      ForeColor(revision_, d.ForeColor), BackColor(revision_, d.BackColor), Font(revision_, d.Font),
      Change(d.Change), GotFocus(d.GotFocus), LostFocus(d.LostFocus), text_(d.text_) {}

CommandButton::CommandButton(const CommandButton& d)
    : Control(d), Caption(revision_, d.Caption), Picture(revision_, d.Picture), Font(revision_, d.Font) {}

Control::~Control() { parent_->detach(this); }

Form* Control::form() const { return parent_->ownerForm(); }

void Control::Move(double left, double top) {
  Left = left;
  Top = top;
}

void Control::Move(double left, double top, double width, double height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void Control::ZOrder(int position) {
  if (position == 0) parent_->toFront(this);
  else parent_->toBack(this);
}

// Takes ownership of fresh. The copy constructors are protected, so each copyAs calls new itself
// and passes the result here.
template <class T>
static std::unique_ptr<Control> copyWithIndex(const T& self, int index, T* fresh) {
  (void)self;
  fresh->Index = index;
  return std::unique_ptr<Control>(fresh);
}

std::unique_ptr<Control> Image::copyAs(int index) const { return copyWithIndex(*this, index, new Image(*this)); }
std::unique_ptr<Control> Label::copyAs(int index) const { return copyWithIndex(*this, index, new Label(*this)); }
std::unique_ptr<Control> ListBox::copyAs(int index) const { return copyWithIndex(*this, index, new ListBox(*this)); }
std::unique_ptr<Control> TextBox::copyAs(int index) const { return copyWithIndex(*this, index, new TextBox(*this)); }
std::unique_ptr<Control> CommandButton::copyAs(int index) const {
  return copyWithIndex(*this, index, new CommandButton(*this));
}
std::unique_ptr<Control> PictureBox::copyAs(int) const {
  throw RuntimeFault(Name + ": picture boxes are not loaded as arrays");
}

void Image::setPicture(const rt::Picture& p) {
  // An equal picture counts no change but still resets the size below.
  if (!(picture_ == p)) revision_.bump();
  picture_ = p;
  // An empty picture leaves the last size standing.
  if (Stretch || p.empty()) return;
  // A picture 30 pixels wide gets Width 450 in a twips container (1 / (1/15) = 15 units per pixel)
  // and 30 in a pixel one.
  double unitsPerPixel = 1.0 / container().pixelsPerUnit();
  Width = p.width() * unitsPerPixel;
  Height = p.height() * unitsPerPixel;
}

void Image::clearPicture() {
  if (picture_.empty()) return;
  picture_ = {};
  revision_.bump();
}

void ListBox::AddItem(const std::string& text, int at) {
  // With 3 items, at = -1 or 3 appends, 4 faults, and 1 inserts before the second item.
  if (at < 0 || at >= ListCount()) {
    if (at > ListCount()) throw RuntimeFault(Name + ": AddItem index past the list");
    items_.push_back(text);
    revision_.bump();
    return;
  }
  items_.insert(items_.begin() + at, text);
  revision_.bump();
}

void ListBox::RemoveItem(int at) {
  if (at < 0 || at >= ListCount()) throw RuntimeFault(Name + ": RemoveItem index past the list");
  items_.erase(items_.begin() + at);
  revision_.bump();
  // With 3 items and ListIndex 2, removing one moves it to 1; removing the only item gives -1.
  if (ListIndex >= ListCount()) ListIndex = ListCount() - 1;
}

void ListBox::Clear() {
  if (!items_.empty()) revision_.bump();
  items_.clear();
  ListIndex = -1;
  TopIndex = 0;
}

const std::string& ListBox::List(int i) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  if (i == -1 || i == ListCount()) return kNone;  // the runtime answers "" just past either end
  if (i < 0 || i > ListCount()) throw RuntimeFault(Name + ": List index past the list");
  return items_[static_cast<std::size_t>(i)];
}

void ListBox::setList(int i, const std::string& text) {
  // Stricter than List: -1 and ListCount() fault here.
  if (i < 0 || i >= ListCount()) throw RuntimeFault(Name + ": List index past the list");
  if (items_[static_cast<std::size_t>(i)] == text) return;
  items_[static_cast<std::size_t>(i)] = text;
  revision_.bump();
}

void TextBox::setText(const std::string& t) {
  std::string cut = MaxLength > 0 && utf8Length(t) > static_cast<std::size_t>(MaxLength)
                        ? utf8Sub(t, 0, static_cast<std::size_t>(MaxLength))
                        : t;
  // Compares the cut text: with MaxLength 3 and "abc" held, setting "abcd" raises no Change.
  bool changed = cut != text_;
  if (changed) revision_.bump();
  text_ = std::move(cut);
  int len = static_cast<int>(utf8Length(text_));
  if (SelStart > len) SelStart = len;
  // Runs last, so the handler sees the new text and a SelStart within it.
  if (changed && Change) Change(Index);
}

Container::~Container() = default;

std::vector<Control*> Container::windowlessChildren() const {
  std::vector<Control*> out;
  for (Control* c : children_)
    if (!c->windowed()) out.push_back(c);
  return out;
}

std::vector<Control*> Container::windowedChildren() const {
  std::vector<Control*> out;
  for (Control* c : children_)
    if (c->windowed()) out.push_back(c);
  return out;
}

void Container::attach(Control* c) {
  children_.push_back(c);
  layout_.bump();
}

void Container::detach(Control* c) {
  std::erase(children_, c);
  layout_.bump();
}

// detach already counts the move, so the pointer goes back in directly; attach would count it
// twice. Moving A turns [A, B, C] into [B, C, A].
void Container::toFront(Control* c) {
  if (!children_.empty() && children_.back() == c) return;
  detach(c);
  children_.push_back(c);
}

void Container::toBack(Control* c) {
  if (!children_.empty() && children_.front() == c) return;
  detach(c);
  children_.insert(children_.begin(), c);
}

// Gives -1 when c is not a child here.
int Container::stackIndex(const Control* c) const {
  auto it = std::find(children_.begin(), children_.end(), c);
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

}  // namespace rt

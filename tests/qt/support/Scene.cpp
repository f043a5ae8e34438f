/*
 * Turns a form into lines of text and builds a plain form back from such lines. writeScene puts
 * out the form line and the painted pieces, then writeContainer walks the children depth first and
 * gives each control it writes the next line number. The SceneForm constructor reads the lines in
 * that order and keeps its picture boxes by the same numbers, so a parent reference finds a box
 * that already exists. Writer and reader have no shared table of fields: a field added or moved on
 * one side has to be added or moved on the other.
 */
#include "support/Scene.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace qttest {

namespace {

// A shown property read as its plain value.
template <class T>
std::istream& operator>>(std::istream& in, rt::Shown<T>& s) {
  // Reading goes through a plain local because the property is set by assignment. When the stream
  // has already failed, v keeps its zero value and the property is set to that.
  T v{};
  in >> v;
  s = v;
  return in;
}

// Each byte becomes two digits, so "A" gives "41", and blanks or line breaks in a text cannot
// split a field or a line. The "-" keeps an empty text present as a field; without it the reader
// would take the following field in its place.
std::string hex(const std::string& s) {
  if (s.empty()) return "-";
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char ch : s) {
    out += digits[ch >> 4];
    out += digits[ch & 15];
  }
  return out;
}

std::string unhex(const std::string& s) {
  if (s == "-") return {};
  std::string out;
  // Two digits make one byte; a lone digit at the end is ignored, and a pair that does not start
  // like a number makes std::stoi throw.
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) out += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
  return out;
}

std::string pictureText(const rt::Picture& p) {
  if (p.empty()) return "-";
  if (p.id()) return "id:" + std::to_string(p.id());
  if (!p.name().empty()) return "name:" + p.name();
  // Such a picture could not be found again in a store when the scene is read, so writing stops
  // here.
  throw std::runtime_error("a picture that is neither numbered nor named");
}

rt::Picture pictureOf(const rt::PictureStore& store, const std::string& s) {
  if (s == "-") return {};
  if (s.rfind("id:", 0) == 0) return store.byId(std::stoi(s.substr(3)));
  // Whatever is neither "-" nor "id:N" is taken as "name:X", with the five characters of the
  // prefix cut off.
  return store.byName(s.substr(5));
}

std::string fontText(const rt::Font& f) {
  std::ostringstream o;
  o << hex(f.Name) << ' ' << f.Size << ' ' << f.Bold;
  return o.str();
}

// Takes the three fields in the order fontText writes them: hex name, size, bold.
rt::Font readFont(std::istream& in) {
  rt::Font f;
  std::string name;
  in >> name >> f.Size >> f.Bold;
  f.Name = unhex(name);
  return f;
}

void writeContainer(std::ostream& o, const rt::Container& c, int parent, int& line) {
  for (const rt::Control* ctl : c.children()) {
    std::ostringstream common;
    // These seven fields stand in front of the kind's own ones, in the order in which the
    // constructor reads them before it looks at the kind.
    common << parent << ' ' << ctl->Visible << ' ' << ctl->Enabled << ' ' << ctl->Left << ' ' << ctl->Top << ' '
           << ctl->Width << ' ' << ctl->Height << ' ';
    int self = line;
    if (auto* im = dynamic_cast<const rt::Image*>(ctl)) {
      o << "image " << common.str() << im->Stretch << ' ' << pictureText(im->picture()) << '\n';
    } else if (auto* l = dynamic_cast<const rt::Label*>(ctl)) {
      o << "label " << common.str() << hex(l->Caption) << ' ' << l->ForeColor << ' ' << l->BackColor << ' '
        << l->BackStyle << ' ' << l->Alignment << ' ' << fontText(l->Font) << '\n';
    } else if (auto* b = dynamic_cast<const rt::PictureBox*>(ctl)) {
      o << "box " << common.str() << pictureText(b->Picture) << ' ' << b->BackColor << '\n';
    } else if (auto* lb = dynamic_cast<const rt::ListBox*>(ctl)) {
      std::string items;
      // A line break after each item, not just between items, lets std::getline bring back empty
      // items too: "a" and "" are stored as "a\n\n" and read as two items.
      for (const std::string& s : lb->items()) items += s + '\n';
      o << "list " << common.str() << hex(items) << ' ' << lb->ListIndex << ' ' << lb->TopIndex << ' ' << lb->ForeColor
        << ' ' << lb->BackColor << ' ' << fontText(lb->Font) << '\n';
    } else if (auto* t = dynamic_cast<const rt::TextBox*>(ctl)) {
      o << "text " << common.str() << hex(t->text()) << ' ' << t->SelStart << ' ' << t->ForeColor << ' ' << t->BackColor
        << ' ' << fontText(t->Font) << '\n';
    } else if (auto* cb = dynamic_cast<const rt::CommandButton*>(ctl)) {
      o << "button " << common.str() << hex(cb->Caption) << ' ' << pictureText(cb->Picture) << ' '
        << fontText(cb->Font) << '\n';
    } else {
      // A skipped control must not use up a number, or the later parent references would point
      // past their boxes.
      continue;  // controls the backend does not draw
    }
    ++line;
    // The children follow their box directly, and line is shared by reference, so numbering runs
    // on through all levels.
    if (auto* b = dynamic_cast<const rt::PictureBox*>(ctl)) writeContainer(o, *b, self, line);
  }
}

}  // namespace

std::string writeScene(const rt::Form& f) {
  std::ostringstream o;
  // With 17 significant digits a double written straight to this stream reads back as the same
  // value.
  o.precision(17);
  o << "form " << (f.Scale == rt::ScaleMode::Twips ? "twips" : "pixels") << ' ' << f.Width << ' ' << f.Height << ' '
    << f.BackColor << ' ' << pictureText(f.Picture) << '\n';
  for (const rt::Form::PaintedPiece& p : f.Painted)
    o << "piece " << pictureText(p.picture) << ' ' << p.left << ' ' << p.top << ' ' << p.width << ' ' << p.height << ' '
      << p.srcLeft << ' ' << p.srcTop << ' ' << p.srcWidth << ' ' << p.srcHeight << '\n';
  int line = 0;
  writeContainer(o, f, -1, line);
  return o.str();
}

SceneForm::SceneForm(rt::Forms& forms, const rt::PictureStore& pictures, const std::string& scene)
    : rt::Form(forms, "Scene") {
  std::istringstream lines(scene);
  std::string text;
  // Form and piece lines add no entry here, which keeps the index equal to the number
  // writeContainer counted.
  std::vector<rt::PictureBox*> boxes;  // by control line; null for the others
  while (std::getline(lines, text)) {
    std::istringstream in(text);
    std::string kind;
    in >> kind;
    // A blank line leaves kind empty and is passed over.
    if (kind.empty()) continue;
    if (kind == "form") {
      std::string scale, picture;
      double width, height;
      std::uint32_t back;
      in >> scale >> width >> height >> back >> picture;
      Width = width;
      Height = height;
      BackColor = back;
      Scale = scale == "twips" ? rt::ScaleMode::Twips : rt::ScaleMode::Pixels;
      Picture = pictureOf(pictures, picture);
      continue;
    }
    if (kind == "piece") {
      std::string picture;
      PaintedPiece p{};
      in >> picture >> p.left >> p.top >> p.width >> p.height >> p.srcLeft >> p.srcTop >> p.srcWidth >> p.srcHeight;
      p.picture = pictureOf(pictures, picture);
      // The list is copied, extended and assigned back as a whole; the pieces keep the order of
      // their lines.
      std::vector<PaintedPiece> painted = Painted;
      painted.push_back(p);
      Painted = painted;
      continue;
    }
    int parent;
    bool visible, enabled;
    double left, top, width, height;
    in >> parent >> visible >> enabled >> left >> top >> width >> height;
    // A parent has to be the number of an earlier box line; at() throws for a number not reached
    // yet.
    rt::Container& c = parent < 0 ? static_cast<rt::Container&>(*this) : *boxes.at(static_cast<std::size_t>(parent));
    std::string name = kind + std::to_string(boxes.size());
    std::unique_ptr<rt::Control> ctl;
    rt::PictureBox* box = nullptr;
    if (kind == "image") {
      auto im = std::make_unique<rt::Image>(c, name);
      std::string picture;
      in >> im->Stretch >> picture;
      im->setPicture(pictureOf(pictures, picture));
      ctl = std::move(im);
    } else if (kind == "label") {
      auto l = std::make_unique<rt::Label>(c, name);
      std::string caption;
      in >> caption >> l->ForeColor >> l->BackColor >> l->BackStyle >> l->Alignment;
      l->Caption = unhex(caption);
      l->Font = readFont(in);
      ctl = std::move(l);
    } else if (kind == "box") {
      auto b = std::make_unique<rt::PictureBox>(c, name);
      std::string picture;
      in >> picture >> b->BackColor;
      b->Picture = pictureOf(pictures, picture);
      // The plain pointer stays valid after the move, as only ownership passes on and the box
      // itself stays where it is.
      box = b.get();
      ctl = std::move(b);
    } else if (kind == "list") {
      auto lb = std::make_unique<rt::ListBox>(c, name);
      std::string items;
      in >> items >> lb->ListIndex >> lb->TopIndex >> lb->ForeColor >> lb->BackColor;
      std::istringstream each(unhex(items));
      for (std::string item; std::getline(each, item);) lb->AddItem(item);
      lb->Font = readFont(in);
      ctl = std::move(lb);
    } else if (kind == "text") {
      auto t = std::make_unique<rt::TextBox>(c, name);
      std::string value;
      in >> value >> t->SelStart >> t->ForeColor >> t->BackColor;
      t->setText(unhex(value));
      t->Font = readFont(in);
      ctl = std::move(t);
    } else if (kind == "button") {
      auto b = std::make_unique<rt::CommandButton>(c, name);
      std::string caption, picture;
      in >> caption >> picture;
      b->Caption = unhex(caption);
      b->Picture = pictureOf(pictures, picture);
      b->Font = readFont(in);
      ctl = std::move(b);
    } else {
      throw std::runtime_error("scene: unknown line " + text);
    }
    ctl->Move(left, top, width, height);
    ctl->Visible = visible;
    ctl->Enabled = enabled;
    // Added for every control, null when it is no box, so that the next control line gets the next
    // index.
    boxes.push_back(box);
    owned_.push_back(std::move(ctl));
  }
}

// A picture box goes after the controls inside it.
SceneForm::~SceneForm() {
  while (!owned_.empty()) owned_.pop_back();
}

// The pointers come in line order, still belong to the form and are valid only while it lives.
std::vector<rt::Control*> SceneForm::controls() const {
  std::vector<rt::Control*> out;
  for (const auto& c : owned_) out.push_back(c.get());
  return out;
}

}  // namespace qttest

/*
 * Turns pixel positions and key codes into handler calls on a control or form. A press is
 * hit-tested from the topmost control down, nested picture boxes included, and its target is held
 * as the capture; moves and the release then go to that target until the release clears it. Press
 * and release also share the last click's target and time, from which a double click is told.
 * Positions stay in form pixels until delivery converts them to the receiver's units.
 */
#include "runtime/Input.h"


namespace rt {

namespace {

// Origin of a container's client area in pixels of its form.
void originOf(Container& c, double& ox, double& oy) {
  ox = oy = 0;
  auto* box = dynamic_cast<PictureBox*>(&c);
  // Each step outward adds an offset measured in the enclosing container's units, hence the outer
  // scale; the walk ends at the first container that is not a picture box.
  while (box) {
    Container& outer = box->container();
    ox += box->Left * outer.pixelsPerUnit();
    oy += box->Top * outer.pixelsPerUnit();
    box = dynamic_cast<PictureBox*>(&outer);
  }
}

bool inside(const Control& c, double ox, double oy, double ppu, double x, double y) {
  double l = ox + c.Left * ppu, t = oy + c.Top * ppu;
  // The right and bottom edges are outside, so of two controls that touch, just one takes the
  // shared edge.
  return x >= l && y >= t && x < l + c.Width * ppu && y < t + c.Height * ppu;
}

MouseTarget targetFor(Container& c) {
  if (auto* box = dynamic_cast<PictureBox*>(&c)) return {box, box->form()};
  return {nullptr, c.ownerForm()};
}

MouseTarget hitIn(Container& c, double ox, double oy, double x, double y) {
  double ppu = c.pixelsPerUnit();
  auto search = [&](const std::vector<Control*>& layer, MouseTarget& out) {
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
      Control* ctl = *it;
      if (!ctl->Visible || !inside(*ctl, ox, oy, ppu, x, y)) continue;
      if (auto* box = dynamic_cast<PictureBox*>(ctl)) {
        // False lets the windowless layer be searched next, so a point over a disabled picture box
        // can still reach a windowless control behind it.
        if (!box->Enabled) return false;
        out = hitIn(*box, ox + box->Left * ppu, oy + box->Top * ppu, x, y);
        return true;
      }
      if (ctl->windowed() && !ctl->Enabled) return false;
      out = ctl->Enabled ? MouseTarget{ctl, ctl->form()} : targetFor(c);
      return true;
    }
    return false;
  };
  MouseTarget out = targetFor(c);
  if (search(c.windowedChildren(), out)) return out;
  search(c.windowlessChildren(), out);
  return out;
}

}  // namespace

MouseTarget Input::hitTest(Form& f, double x, double y) const { return hitIn(f, 0, 0, x, y); }

void Input::formRect(const Control& c, double& x, double& y, double& w, double& h) {
  double ox, oy;
  originOf(c.container(), ox, oy);
  double ppu = c.container().pixelsPerUnit();
  x = ox + c.Left * ppu;
  y = oy + c.Top * ppu;
  w = c.Width * ppu;
  h = c.Height * ppu;
}

void Input::deliver(const MouseTarget& t, const MouseHandler Control::*ev, MouseHandler Container::*formEv,
                    double x, double y, int button, int shift) {
  if (t.control) {
    const MouseHandler& h = t.control->*ev;
    if (!h) return;
    double cx, cy, cw, ch;
    formRect(*t.control, cx, cy, cw, ch);
    // A picture box reports in its own units; other controls in their container's.
    auto* box = dynamic_cast<PictureBox*>(t.control);
    double upp = 1.0 / (box ? box->pixelsPerUnit() : t.control->container().pixelsPerUnit());
    h(t.control->Index, MouseArgs{button, shift, (x - cx) * upp, (y - cy) * upp});
    return;
  }
  if (!t.form) return;
  const MouseHandler& h = t.form->*formEv;
  double upp = 1.0 / t.form->pixelsPerUnit();
  if (h) h(-1, MouseArgs{button, shift, x * upp, y * upp});
}

void Input::mouseDown(Form& f, double x, double y, int button, int shift) {
  MouseTarget t = hitTest(f, x, y);
  captured_ = t;
  if (t.control && t.control->windowed()) f.SetFocus(t.control);
  deliver(t, &Control::MouseDown, &Container::MouseDownSelf, x, y, button, shift);
  suppressClick_ = false;
  std::int64_t now = loop_.nowMicros();
  // The time runs from the last click's release to this press: a gap of 400000 passes, 600000 does
  // not. Clearing lastClick_ makes a third quick press start a new click.
  if (t.control && t.control->DblClick && t == lastClick_ && now - lastClickAt_ <= kDoubleClickMicros) {
    suppressClick_ = true;
    lastClick_ = {};
    t.control->DblClick(t.control->Index);
  }
}

void Input::mouseMove(Form& f, double x, double y, int button, int shift) {
  MouseTarget t = captured_.form == &f ? captured_ : hitTest(f, x, y);
  deliver(t, &Control::MouseMove, &Container::MouseMoveSelf, x, y, button, shift);
}

void Input::mouseUp(Form& f, double x, double y, int button, int shift) {
  MouseTarget t = captured_.form == &f ? captured_ : hitTest(f, x, y);
  // Cleared first, so that a handler run by this release already finds no capture.
  captured_ = {};
  deliver(t, &Control::MouseUp, &Container::MouseUpSelf, x, y, button, shift);
  if (!t.control || button != 1) return;
  // Tested after the MouseUp handler, so a control which that handler hides or covers gets no
  // click.
  if (!(hitTest(f, x, y) == t)) return;  // released elsewhere: no click
  if (suppressClick_) {
    suppressClick_ = false;
    return;
  }
  lastClick_ = t;
  lastClickAt_ = loop_.nowMicros();
  if (t.control->Click) t.control->Click(t.control->Index);
}

void Input::keyDown(Form& f, int keyCode, int shift) {
  Control* focus = f.focused();
  if ((f.KeyPreview || !focus) && f.FormKeyDown) f.FormKeyDown(-1, keyCode, shift);
  // A code of 0 after the form's handler ends the key here. The focus was read beforehand, so a
  // handler that moves it does not redirect this key.
  if (keyCode == 0 || !focus || !focus->KeyDown) return;
  focus->KeyDown(focus->Index, keyCode, shift);
}

void Input::keyPress(Form& f, int keyAscii) {
  Control* focus = f.focused();
  if ((f.KeyPreview || !focus) && f.FormKeyPress) f.FormKeyPress(-1, keyAscii);
  if (keyAscii == 0 || !focus || !focus->KeyPress) return;
  focus->KeyPress(focus->Index, keyAscii);
}

void Input::click(Control& c, int button) {
  Form* f = c.form();
  if (!f) return;
  double x, y, w, h;
  formRect(c, x, y, w, h);
  mouseDown(*f, x + w / 2, y + h / 2, button);
  mouseUp(*f, x + w / 2, y + h / 2, button);
}

void Input::hover(Control& c) {
  Form* f = c.form();
  if (!f) return;
  double x, y, w, h;
  formRect(c, x, y, w, h);
  mouseMove(*f, x + w / 2, y + h / 2);
}

}  // namespace rt

/*
 * Registers each form with Forms for its lifetime and turns changes of window state and focus into
 * layout counts and events.
 */
#include "runtime/Form.h"

#include <algorithm>

namespace rt {

Form::Form(Forms& forms, std::string name, ScaleMode mode)
    : Container(mode, forms.changeTotal()), Name(std::move(name)), forms_(forms) {
  forms_.add(this);
}

Form::~Form() { forms_.remove(this); }

void Form::Show() { Visible = true; }

void Form::Hide() { Visible = false; }

void Form::setWindowState(int state) {
  if (state == windowState_) return;
  windowState_ = state;
  layout_.bump();
  if (Resize) Resize(-1);
}

void Form::SetFocus(Control* c) {
  if (c == focus_) return;
  Control* old = focus_;
  // Stored before the handlers run, so focused() already gives c inside LostFocus. A null c clears
  // the focus, as dynamic_cast of null gives null.
  focus_ = c;
  layout_.bump();
  if (auto* t = dynamic_cast<TextBox*>(old); t && t->LostFocus) t->LostFocus(t->Index);
  if (auto* t = dynamic_cast<TextBox*>(c); t && t->GotFocus) t->GotFocus(t->Index);
}

// The earliest loaded form wins when captions are equal.
Form* Forms::byCaption(const std::string& caption) const {
  for (Form* f : forms_)
    if (f->Caption == caption) return f;
  return nullptr;
}

void Forms::remove(Form* f) {
  std::erase(forms_, f);
  ++changes_;
}

}  // namespace rt

/*
 * Builds a borderless chat window whose top strip hides it on a click, and watches its key presses
 * for the Alt and C pair.
 */
#include "window/TalkForm.h"

#include "state/Client.h"
#include "runtime/Input.h"

TalkForm::TalkForm(Client& c) : rt::Form(c.rt.forms, "Talk"), c_(c) {
  Caption = "聊天";
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 4785;
  Height = 2715;
  Picture = c.rt.pictures.byName("Talk");
  Label1.Move(0, 0, Width, 255);
  Text1.Move(0, 255, Width, Height - 255);
  Label1.Click = [this](int) { Hide(); };
  Text1.KeyDown = [this](int, int& key, int) { Text1_KeyDown(key); };
}

void TalkForm::Form_Load() { Opacity = 200; }

void TalkForm::Text1_KeyDown(int key) {
  std::array<std::int16_t, 2>& s = c_.win.AltCState;
  if (key == rt::vk::Menu) {
    s[0] = 1;
  } else if (key == rt::vk::C) {
    s[1] = 1;
  } else {
    // Alt and C count in either order, but another key between them clears both marks.
    s = {};
  }
  if (s[0] != 1 || s[1] != 1) return;
  s = {};
  Hide();
}

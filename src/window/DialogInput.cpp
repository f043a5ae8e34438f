/*
 * Binds the window's input events to free handler functions through small lambdas. Each lambda
 * holds the client by reference, so the client must outlive the controls, and passes on only the
 * arguments its handler needs: the array index, the key or the mouse button. Several controls
 * share handlers, which keeps their behaviour the same.
 */
#include "window/DialogInput.h"

#include "state/Client.h"
#include "window/ChatEntry.h"
#include "window/PlayerCard.h"
#include "window/QuickPhrases.h"
#include "window/SkinFrame.h"

namespace {

// Copies the handler into the array members that exist at the time of the call. The event is a
// pointer to a member of rt::Control, so one template serves arrays of different control types.
template <class T, class Handler>
void onAll(rt::ControlArray<T>& array, Handler rt::Control::*event, Handler handler) {
  for (T* member : array.all()) member->*event = handler;
}

}  // namespace

void WireDialogInput(Client& c, MainForm& m) {
  // The key is passed by reference, so SendChatLine can change it for the control.
  m.Chat.KeyPress = [&c](int, int& key) { SendChatLine(c, key); };
  m.Chat.Change = [&c](int) { Chat_Change(c); };
  m.Chat.GotFocus = [&c](int) { Chat_GotFocus(c); };
  m.Chat.LostFocus = [&c](int) { Chat_LostFocus(c); };
  m.TimerChat.OnTimer = [&c] { TimerChat_Timer(c); };
  m.Lbchat.Click = [&c](int) { Lbchat_Click(c); };

  // Handler is deduced from both the event and the argument, so the lambda must be wrapped in the
  // exact handler type; a bare lambda would not compile.
  onAll(m.Tou, &rt::Control::Click, rt::IndexHandler([&c](int i) { Tou_Click(c, i); }));
  // The index is the seat in all four arrays: resting on Cash(2) asks for the same card as resting
  // on Tou(2).
  rt::MouseHandler card = [&c](int i, const rt::MouseArgs&) { Tou_MouseMove(c, i); };
  onAll(m.Tou, &rt::Control::MouseMove, card);
  onAll(m.Nid, &rt::Control::MouseMove, card);
  onAll(m.Cash, &rt::Control::MouseMove, card);
  onAll(m.Level, &rt::Control::MouseMove, card);

  m.imgword1.Click = [&c](int) { imgword1_Click(c); };
  m.imgword2.Click = [&c](int) { imgword2_Click(c); };
  m.imgword1.MouseMove = [&c](int, const rt::MouseArgs&) { imgword1_MouseMove(c); };
  m.imgword2.MouseMove = [&c](int, const rt::MouseArgs&) { imgword2_MouseMove(c); };
  m.ImgClose(0).MouseDown = [&c](int i, const rt::MouseArgs&) { ImgClose_MouseDown(c, i); };
  m.ImgClose(0).MouseUp = [&c](int i, const rt::MouseArgs&) { ImgClose_MouseUp(c, i); };
  m.ImgClose(0).MouseMove = [&c](int i, const rt::MouseArgs&) { ImgClose_MouseMove(c, i); };
  m.ImgClose(0).Click = [&c](int i) { ImgClose_Click(c, i); };
  m.ImgMin(0).MouseDown = [&c](int i, const rt::MouseArgs&) { ImgMin_MouseDown(c, i); };
  m.ImgMin(0).MouseUp = [&c](int i, const rt::MouseArgs&) { ImgMin_MouseUp(c, i); };
  m.ImgMin(0).MouseMove = [&c](int i, const rt::MouseArgs&) { ImgMin_MouseMove(c, i); };
  m.ImgMin(0).Click = [&c](int i) { ImgMin_Click(c, i); };
  // The title controls act as member 0 of ImgClose and ImgMin, so they pass a fixed 0 in place of
  // their own index.
  m.TitleClose.MouseDown = [&c](int, const rt::MouseArgs&) { ImgClose_MouseDown(c, 0); };
  m.TitleClose.MouseUp = [&c](int, const rt::MouseArgs&) { ImgClose_MouseUp(c, 0); };
  m.TitleClose.MouseMove = [&c](int, const rt::MouseArgs&) { ImgClose_MouseMove(c, 0); };
  m.TitleClose.Click = [&c](int) { ImgClose_Click(c, 0); };
  m.TitleMin.MouseDown = [&c](int, const rt::MouseArgs&) { ImgMin_MouseDown(c, 0); };
  m.TitleMin.MouseUp = [&c](int, const rt::MouseArgs&) { ImgMin_MouseUp(c, 0); };
  m.TitleMin.MouseMove = [&c](int, const rt::MouseArgs&) { ImgMin_MouseMove(c, 0); };
  m.TitleMin.Click = [&c](int) { ImgMin_Click(c, 0); };
  m.LbMove.MouseDown = [&c](int, const rt::MouseArgs& a) { LbMove_MouseDown(c, a.Button); };
  m.LbMove.MouseMove = [&c](int, const rt::MouseArgs&) { LbMove_MouseMove(c); };
  m.MouseMoveSelf = [&c](int, const rt::MouseArgs&) { MainForm_MouseMove(c); };

  m.imgLocation.MouseMove = [&c](int, const rt::MouseArgs&) { imgLocation_MouseMove(c); };
}

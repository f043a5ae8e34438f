/*
 * Connects the mouse, key, click and focus events of the table window to the functions that act on
 * them. Handlers set on a control array pass on the member's index, which tells the shared
 * function which tile or button was meant. The handlers capture the client by reference, so it has
 * to outlive them.
 */
#include "window/TableInput.h"

#include "state/Client.h"
#include "window/ButtonBar.h"
#include "window/ChoiceClicks.h"
#include "window/ClaimButtons.h"
#include "window/Keys.h"
#include "window/SideContestButtons.h"
#include "window/TilePicking.h"

namespace {

// Sets the handler on every member loaded so far; members loaded later copy member 0's.
template <class T, class Handler>
void onAll(rt::ControlArray<T>& array, Handler rt::Control::*event, Handler handler) {
  // event selects which handler field of the control is set, so this one loop serves Click,
  // MouseMove, MouseDown and KeyDown.
  for (T* member : array.all()) member->*event = handler;
}

}  // namespace

void WireTableInput(Client& c, MainForm& m) {
  m.MJ_Image(0).MouseMove = [&c](int i, const rt::MouseArgs&) { RaiseTile(c, i); };
  m.MJ_Image(0).MouseDown = [&c](int i, const rt::MouseArgs&) { DiscardTile(c, i); };
  onAll(m.MJ_Image, &rt::Control::MouseMove, m.MJ_Image(0).MouseMove);
  onAll(m.MJ_Image, &rt::Control::MouseDown, m.MJ_Image(0).MouseDown);
  m.Pic1.MouseMove = [&c](int, const rt::MouseArgs& a) { LowerTile(c, a.X, a.Y); };
  m.Pic1.MouseDown = [&c](int, const rt::MouseArgs& a) { Pic1_MouseDown(c, a.Button); };
  // key is handed on by reference, so a change made by the called function reaches whoever raised
  // the event.
  m.Pic1.KeyDown = [&c](int, int& key, int shift) { Pic1_KeyDown(c, key, shift); };
  m.FormKeyDown = [&c](int, int& key, int shift) { Form_KeyDown(c, key, shift); };
  m.Pic2.KeyDown = [&c](int, int& key, int shift) { Pic2_KeyDown(c, key, shift); };
  // The lambda is wrapped in rt::KeyHandler because onAll deduces Handler from two arguments that
  // must agree; a bare lambda has a type of its own and would not compile.
  onAll(m.Sysmsg, &rt::Control::KeyDown,
        rt::KeyHandler([&c](int i, int& key, int shift) { Sysmsg_KeyDown(c, i, key, shift); }));
  m.Chat.KeyDown = [&c](int, int& key, int shift) { Chat_KeyDown(c, key, shift); };
  // The window's keys pass F2 to F6 on only while the chat line lacks the focus.
  m.Chat.GotFocus = [&c](int) { c.win.ChatHasFocus = -1; };
  m.Chat.LostFocus = [&c](int) { c.win.ChatHasFocus = 0; };

  onAll(m.Operation, &rt::Control::Click, rt::IndexHandler([&c](int i) { ClaimButtonClick(c, i); }));
  onAll(m.Chi, &rt::Control::Click, rt::IndexHandler([&c](int i) { ChowChoiceClick(c, i); }));
  onAll(m.Gang, &rt::Control::Click, rt::IndexHandler([&c](int i) { KongChoiceClick(c, i); }));

  onAll(m.operZ, &rt::Control::Click, rt::IndexHandler([&c](int i) { DealerChallengeClick(c, i); }));
  onAll(m.operZ, &rt::Control::MouseMove,
        rt::MouseHandler([&c](int i, const rt::MouseArgs&) { DealerChallengeHover(c, i); }));
  // These are two single controls without an index, so the vote is fixed here: 1 or 2 is both the
  // number sent to the server and the choice of hover flag and picture.
  m.imgHuangGang.Click = [&c](int) { KongVoteClick(c, 1); };
  m.imgBuHuangGang.Click = [&c](int) { KongVoteClick(c, 2); };
  m.imgHuangGang.MouseMove = [&c](int, const rt::MouseArgs&) { KongVoteHover(c, 1); };
  m.imgBuHuangGang.MouseMove = [&c](int, const rt::MouseArgs&) { KongVoteHover(c, 2); };

  // The title bar uses the same function: ImgMin_Click passes 4 and ImgClose_Click passes 8, so
  // renumbering these buttons affects both.
  onAll(m.AnNiu, &rt::Control::Click, rt::IndexHandler([&c](int i) { AnNiu_Click(c, i); }));
  onAll(m.AnNiu, &rt::Control::MouseMove,
        rt::MouseHandler([&c](int i, const rt::MouseArgs&) { AnNiu_MouseMove(c, i); }));
}

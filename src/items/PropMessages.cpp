/*
 * Puts the plug-in's texts on screen in two ways. A label is placed, styled and shown on the
 * table, and with a positive interval and tick count it also starts TimerProp. A plain text goes
 * whole into the chat log and then, cut short, into the ticker.
 */
#include "items/PropMessages.h"

#include "state/Client.h"
#include "window/TalkForm.h"
#include "table/SharedHelpers.h"

namespace {

constexpr std::int16_t kChatLogWidth = 44;
constexpr std::size_t kTickerLength = 45;

// A style value, 0 where the plug-in gave fewer.
std::int32_t styleAt(const std::vector<std::int32_t>& style, std::size_t i) { return i < style.size() ? style[i] : 0; }

}  // namespace

void ShowPropMsg(Client& c, std::string& text, std::vector<std::int32_t>& geometry, std::vector<std::int32_t>& style) {
  // With fewer than four values this returns before touching the label, so one already on show
  // stays as it is.
  if (geometry.size() < 4) return;
  MainForm& m = c.main();
  ItemsState& it = c.items;
  rt::Label& lb = m.LbProp;
  lb.Visible = false;
  lb.Move(geometry[2], geometry[3], geometry[0], geometry[1]);
  // A style list shorter than five values leaves the missing settings as they are.
  if (style.size() > 2) lb.Font.Size = styleAt(style, 2);
  if (style.size() > 3) lb.ForeColor = static_cast<std::uint32_t>(styleAt(style, 3)) & 0xFFFFFF;
  if (style.size() > 4) lb.Alignment = styleAt(style, 4);
  lb.Caption = text;
  lb.Visible = true;
  lb.ZOrder(0);
  std::int32_t interval = styleAt(style, 0), ticks = styleAt(style, 1);
  // Without both values above 0 the label stays up and no timer is started here.
  if (ticks <= 0 || interval <= 0) return;
  m.TimerProp.setInterval(interval);
  // The cap comes before the narrowing: 40000 ticks become 32767, where a bare cast to 16 bits
  // would give a negative count.
  it.PropLabelTicks[1] = static_cast<std::int16_t>(std::min(ticks, 32767));
  it.PropLabelTicks[0] = 0;
  it.PropLabelTimed = -1;
  m.TimerProp.setEnabled(true);
}

void AddToChatLog(Client& c, const std::string& text) {
  rt::ListBox& log = c.Talk().Text1;
  WrapToList(log, text, kChatLogWidth);
  if (log.ListCount() > 0) log.TopIndex = log.ListCount() - 1;
}

void ShowPropText(Client& c, std::string& text) {
  AddToChatLog(c, text);
  // The log line is added first because this cut overwrites the caller's string.
  text = rt::utf8Sub(text, 0, kTickerLength);
  PutInTicker(c, text);
}

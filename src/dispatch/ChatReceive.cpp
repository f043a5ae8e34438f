// A received chat command: the bubble and voice of a phrase, the line in the chat log and in
// the status ticker, and the flashing chat button.
#include "dispatch/ChatReceive.h"

#include <array>

#include "state/Client.h"
#include "wire/Protocol.h"
#include "wire/Codec.h"
#include "window/SpeechBubble.h"
#include "window/HuifuForm.h"
#include "window/TalkForm.h"
#include "dispatch/CommandHandlers.h"
#include "dispatch/DispatchCommon.h"
#include "runtime/CodePage.h"
#include "table/SharedHelpers.h"
#include "table/TileModel.h"
#include "sound/Sound.h"

namespace {

// Longer words before the words they contain, so each is removed whole.
const std::array<const char*, 15> kFilteredWords = {
    "毛泽东", "江泽民", "胡锦涛", "操你妈", "他妈的", "妈的", "傻逼", "狗日的",
    "王八蛋", "婊子",   "贱人",   "日你",   "滚蛋",   "fuck", "shit",
};

std::string removeAll(std::string text, const std::string& word) {
  if (word.empty()) return text;
  std::size_t at;
  while ((at = text.find(word)) != std::string::npos) text.erase(at, word.size());
  return text;
}

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  std::size_t pos = 0, at;
  while ((at = text.find(from, pos)) != std::string::npos) {
    out += text.substr(pos, at - pos) + to;
    pos = at + from.size();
  }
  return out + text.substr(pos);
}

const std::string kSaid = "说道： ";

// The bubble and voice of a voice phrase (kind 1) or a quick reply (kind 2) from relative seat s.
void showPhrase(Client& c, int s, const std::string& text, const CommandRecord& r) {
  const PlayerInfoRecord& sender = c.table.PlayerInfos[static_cast<std::size_t>(s)];
  std::string bubble;
  if (r.V[0] == 1) {
    bubble = removeAll(text, sender.Nickname + kSaid);
  } else {
    rt::ListBox& phrases = c.huifu().List1;
    int line = r.V[3] - 1;
    if (line < 0 || line >= phrases.ListCount()) return;
    bubble = phrases.List(line);
  }
  if (c.main().windowState() == 1 || bubble.empty()) return;
  SpeakBubbleForm& box = PrepareSpeakBox(c, s);
  box.Visible = true;
  box.showMe(s, bubble, 210, 8, 4, 2000);
  if (IsSet(c.win.SoundOn) && r.V[0] == 1) {
    std::string clip = std::string(1, static_cast<char>(r.V[2] & 0x7F)) + std::to_string(r.V[3]) + ".wav";
    PlayVoice(c, SeatVoiceFile(c, s, clip), s);
  }
}

}  // namespace

std::string FilterChat(const std::string& text) {
  std::string out = text;
  for (const char* w : kFilteredWords) out = removeAll(out, w);
  return out;
}

void ShowReceivedChat(Client& c, const std::string& text) {
  const CommandRecord& r = c.link.RecvCommand;
  std::uint8_t own = c.table.Players[0].SeatBit;
  std::uint8_t seat = r.Seat & 15;
  // The sender's relative seat, once both seats are known; -1 otherwise.
  int s = own != 0 && seat != 0 ? RelativeSeat(c, seat) : -1;
  if (s >= 0 && (r.V[0] == 1 || r.V[0] == 2)) {
    try {
      showPhrase(c, s, text, r);
    } catch (const rt::RuntimeFault&) {
      // A bubble or voice that cannot be shown is skipped; the line is still logged.
    }
  }

  const std::string& ownNick = c.table.PlayerInfos[0].Nickname;
  std::string line = text;
  std::uint8_t to = static_cast<std::uint8_t>(r.V[1] & 15);
  if (to != 0 && s >= 0) {
    int t = RelativeSeat(c, to);
    line = c.table.PlayerInfos[static_cast<std::size_t>(s)].Nickname + "对" +
           c.table.PlayerInfos[static_cast<std::size_t>(t)].Nickname + kSaid + text;
    if (s == 0 || t == 0) line = replaceAll(line, ownNick, "你");
  } else if (to == 0 && s == 0) {
    line = replaceAll(line, ownNick, "你");
  }
  line = FilterChat(line);

  rt::ListBox& log = c.Talk().Text1;
  WrapToList(log, line, 44);
  if (log.ListCount() > 0) {
    log.ListIndex = log.ListCount() - 1;
    log.TopIndex = log.ListCount() - 1;
  }
  PutInTicker(c, rt::utf8Sub(line, 0, 45));
  // A line from another seat, or from a seat not resolved yet, flashes the chat button.
  if (s > 0 || (s < 0 && seat > 0)) c.win.ChatBlinkCount = 8;
}

void ReceiveChatPacket(Client& c, const Packet272& p) {
  const int m = packet::ChatMark;
  std::uint32_t mark = static_cast<std::uint32_t>(p[m]) << 24 | static_cast<std::uint32_t>(p[m + 1]) << 16 |
                       static_cast<std::uint32_t>(p[m + 2]) << 8 | p[m + 3];
  if (mark == 272 || mark == 260) {
    if (c.items.PropState > 0 && c.items.PropObject) c.items.PropObject->Rec_MSG(p);
    return;
  }
  ShowReceivedChat(c, DecodeChatBody(p));
}

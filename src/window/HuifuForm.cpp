#include "window/HuifuForm.h"

#include <filesystem>

#include "state/Client.h"
#include "wire/Protocol.h"
#include "wire/Codec.h"
#include "runtime/IniFile.h"
#include "window/ChatEntry.h"

namespace {

// Lines 1 to num of the section; a num that does not fit a 16-bit count reads no line.
void readPhrases(const rt::profile::Document& file, const std::string& section, rt::ListBox& list) {
  std::int16_t n = 0;
  try {
    n = rt::toInt16(rt::leadingNumber(classIniFile::KeyIn(file, section, "num")));
  } catch (const rt::RuntimeFault&) {
    return;
  }
  for (int i = 1; i <= n; ++i) list.AddItem(classIniFile::KeyIn(file, section, std::to_string(i)));
}

// Sends the phrase on `line` (0-based) of the list as chat with V0 = kind, V2 = v2.
void sendPhrase(Client& c, const rt::ListBox& list, std::int16_t kind, std::int16_t v2) {
  int line = list.ListIndex;
  // Without a selected line there is no phrase to send.
  if (line < 0 || line >= list.ListCount()) return;
  CommandRecord rec;
  rec.Cmd = CmdChat;
  rec.Seat = c.table.Players[0].SeatBit;
  rec.V[0] = kind;
  rec.V[2] = v2;
  rec.V[3] = static_cast<std::int16_t>(line + 1);
  WindowState& w = c.win;
  MainForm& m = c.main();
  bool holdsPrefix = !w.WhisperPrefix.empty() && m.Chat.text().find(w.WhisperPrefix) != std::string::npos;
  c.link.ChatText = ComposeChatText(c, list.List(line), holdsPrefix, rec.V[1]);
  m.Chat.setText("");
  w.WhisperPrefix.clear();
  SendCommand(c, rec);
  c.huifu().Hide();
}

}  // namespace

HuifuForm::HuifuForm(Client& c) : rt::Form(c.rt.forms, "huifu"), c_(c) {
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 4785;
  Height = 2700;
  Picture = c.rt.pictures.byName("huifu");
  Label1.Move(0, 0, Width, 255);
  for (rt::ListBox* l : {&List1, &List2}) l->Move(0, 255, Width, Height - 255);
  List2.Visible = false;
  List2.ToolTipText = "双击后发送你想说的话";
  Label1.Click = [this](int) { Hide(); };
  List1.DblClick = [this](int) { List1_DblClick(); };
  List2.DblClick = [this](int) { List2_DblClick(); };
}

void HuifuForm::Form_Load() {
  Opacity = 200;
  classIniFile ini;
  ini.setINIFileName(classIniFile::JoinPath(c_.rt.services.programFolder(), "chat.ini"));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ini.INIFileName(), ec)) return;
  // The file is read once for all its phrases.
  const rt::profile::Document file = rt::profile::Document::read(ini.INIFileName());
  readPhrases(file, "Phrase1", List1);
  readPhrases(file, "Phrase2", List2);
}

void HuifuForm::List1_DblClick() {
  if (List1.ListCount() == 0) return;
  sendPhrase(c_, List1, 2, 0);
}

void HuifuForm::List2_DblClick() { sendPhrase(c_, List2, 1, 97); }

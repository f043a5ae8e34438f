#include "window/HuifuForm.h"

#include <filesystem>

#include "state/Client.h"
#include "runtime/IniFile.h"
#include "window/QuickPhrases.h"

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
  List1.DblClick = [this](int) { List1_DblClick(c_); };
  List2.DblClick = [this](int) { List2_DblClick(c_); };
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

#include "settlement/RoundRecords.h"

#include "app/Client.h"
#include "settlement/TextNumbers.h"
#include "table/PictureTables.h"
#include "window/IniFile.h"

namespace {

std::string sectionOf(std::int16_t hand) { return "juNum:" + std::to_string(hand); }
std::string seatKey(const char* name, int i) { return std::string(name) + "( " + std::to_string(i) + " )"; }
std::string countKey(int i) { return seatKey("count", i); }
std::string lineKey(int i, int j) { return countKey(i) + "( " + std::to_string(j) + " )"; }
std::string colourKey(int i) { return countKey(i) + " ForeColor"; }

// A list line as one file value: a line break would start a line of its own in the file (a
// false key or section), and a 0 character would end the value early; both become blanks or
// go.
std::string fileValue(const std::string& text) {
  std::string v;
  v.reserve(text.size());
  for (char ch : text) {
    if (ch == '\0') continue;
    v.push_back(ch == '\r' || ch == '\n' ? ' ' : ch);
  }
  return v;
}

classIniFile recordsFile(const Client& c) {
  classIniFile ini;
  ini.setINIFileName(RoundRecordsPath(c));
  return ini;
}

// Sets the list to n lines: blank lines added at the end, or the last lines removed.
void setLength(rt::ListBox& list, int n) {
  while (list.ListCount() < n) list.AddItem(" ");
  while (list.ListCount() > n) list.RemoveItem(list.ListCount() - 1);
}

// More lines than a list box holds is a damaged count.
constexpr long long kMostLines = 32767;

}  // namespace

std::string RoundRecordsPath(const Client& c) {
  return classIniFile::JoinPath(c.rt.services.programFolder(), "info.hx");
}

void SaveRoundRecord(Client& c, std::int16_t Hand) {
  ScoreForm& score = c.Score();
  const std::string section = sectionOf(Hand);
  for (int i = 0; i <= 3; ++i) {
    const BoardPlayer& p = c.link.BoardPlayers[static_cast<std::size_t>(i)];
    recordsFile(c).WriteIniKey(section, seatKey("name", i), fileValue(p.Name));
    recordsFile(c).WriteIniKey(section, seatKey("PicIndex", i), fileValue(p.AvatarIndex));
  }
  for (int i = 0; i <= 7; ++i) {
    const rt::ListBox& list = score.State(i);
    recordsFile(c).WriteIniKey(section, countKey(i), std::to_string(list.ListCount()));
    for (int j = 0; j < list.ListCount(); ++j)
      recordsFile(c).WriteIniKey(section, lineKey(i, j), fileValue(list.List(j)));
  }
  for (int i = 0; i <= 3; ++i)
    recordsFile(c).WriteIniKey(section, colourKey(i), std::to_string(score.State(i).ForeColor));
}

void LoadRoundRecord(Client& c, std::int16_t Hand) {
  if (Hand == 0) return;
  ScoreForm& score = c.Score();
  const std::string section = sectionOf(Hand);
  for (int i = 0; i <= 3; ++i) {
    score.ID(i).Caption = recordsFile(c).GetIniKey(section, seatKey("name", i));
    std::string pic = recordsFile(c).GetIniKey(section, seatKey("PicIndex", i));
    if (pic.empty()) continue;
    if (auto n = WholeNumberIn(pic, 0, 19))
      LoadGifPicture(c, PictureId(c.table.pics.AvatarPictureIds[static_cast<std::size_t>(*n)]), "GIF",
                     score.Tou(i));
  }
  for (int i = 0; i <= 7; ++i) {
    std::string count = recordsFile(c).GetIniKey(section, countKey(i));
    if (count.empty()) return;
    // A count that is no number is skipped, as a failed step is; the next list goes on.
    auto n = WholeNumberIn(count, 0, kMostLines);
    if (!n) continue;
    rt::ListBox& list = score.State(i);
    setLength(list, static_cast<int>(*n));
    for (int j = 0; j < *n; ++j) {
      std::string line = recordsFile(c).GetIniKey(section, lineKey(i, j));
      list.setList(j, line.empty() ? " " : line);
    }
  }
  for (int i = 0; i <= 3; ++i) {
    auto colour = WholeNumberIn(recordsFile(c).GetIniKey(section, colourKey(i)), 0, 0xFFFFFF);
    if (colour) score.State(i).ForeColor = static_cast<std::uint32_t>(*colour);
  }
}

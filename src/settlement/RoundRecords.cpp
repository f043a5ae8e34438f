#include "settlement/RoundRecords.h"

#include "state/Client.h"
#include "settlement/ScoreForm.h"
#include "settlement/TextNumbers.h"
#include "table/PictureTables.h"
#include "runtime/IniFile.h"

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

// Sets the list to n lines: blank lines added at the end, or the last lines removed.
void setLength(rt::ListBox& list, int n) {
  while (list.ListCount() < n) list.AddItem(" ");
  while (list.ListCount() > n) list.RemoveItem(list.ListCount() - 1);
}

// More lines than a list box holds is a damaged count.
constexpr long long kMostLines = 32767;

// The hand records file read once for a load.
struct RecordsFile {
  rt::profile::Document file;
  std::string section;
  std::string get(const std::string& key) const { return classIniFile::KeyIn(file, section, key); }
};

// Says once per run, in the system line, that the records cannot be kept; play goes on.
void reportUnsaved(Client& c) {
  if (c.settle.RecordsUnsavedShown) return;
  c.settle.RecordsUnsavedShown = true;
  MainForm& m = c.main();
  m.Sysmsg(1).Clear();
  m.Sysmsg(1).AddItem("牌局记录无法保存到游戏目录！");
}

}  // namespace

std::string RoundRecordsPath(const Client& c) {
  return classIniFile::JoinPath(c.rt.services.programFolder(), "info.hx");
}

void RemoveRoundRecords(const Client& c) { rt::profile::removeFile(RoundRecordsPath(c)); }

void SaveRoundRecord(Client& c, std::int16_t Hand) {
  ScoreForm& score = c.Score();
  const std::string path = RoundRecordsPath(c);
  const std::string section = sectionOf(Hand);
  // The whole hand goes into the file in one write: a process killed during a save leaves the
  // file as it was before it.
  rt::profile::Document file = rt::profile::Document::read(path);
  auto put = [&](const std::string& key, const std::string& value) { file.set(section, key, value); };
  for (int i = 0; i <= 3; ++i) {
    const BoardPlayer& p = c.table.BoardPlayers[static_cast<std::size_t>(i)];
    put(seatKey("name", i), fileValue(p.Name));
    put(seatKey("PicIndex", i), fileValue(p.AvatarIndex));
  }
  for (int i = 0; i <= 7; ++i) {
    const rt::ListBox& list = score.State(i);
    put(countKey(i), std::to_string(list.ListCount()));
    for (int j = 0; j < list.ListCount(); ++j) put(lineKey(i, j), fileValue(list.List(j)));
  }
  for (int i = 0; i <= 3; ++i) put(colourKey(i), std::to_string(score.State(i).ForeColor));
  if (!file.readable() || !file.write(path)) reportUnsaved(c);
}

void LoadRoundRecord(Client& c, std::int16_t Hand) {
  if (Hand == 0) return;
  ScoreForm& score = c.Score();
  const RecordsFile records{rt::profile::Document::read(RoundRecordsPath(c)), sectionOf(Hand)};
  for (int i = 0; i <= 3; ++i) {
    score.ID(i).Caption = records.get(seatKey("name", i));
    std::string pic = records.get(seatKey("PicIndex", i));
    if (pic.empty()) continue;
    if (auto n = WholeNumberIn(pic, 0, 19))
      LoadGifPicture(c, PictureId(c.table.pics.AvatarPictureIds[static_cast<std::size_t>(*n)]), "GIF",
                     score.Tou(i));
  }
  for (int i = 0; i <= 7; ++i) {
    std::string count = records.get(countKey(i));
    if (count.empty()) return;
    // A count that is no number is skipped, as a failed step is; the next list goes on.
    // So is a count of more lines than the section holds keys: it would fill the list with blanks.
    auto n = WholeNumberIn(count, 0, kMostLines);
    if (!n || static_cast<std::size_t>(*n) > records.file.keyCount(records.section)) continue;
    rt::ListBox& list = score.State(i);
    setLength(list, static_cast<int>(*n));
    for (int j = 0; j < *n; ++j) {
      std::string line = records.get(lineKey(i, j));
      list.setList(j, line.empty() ? " " : line);
    }
  }
  for (int i = 0; i <= 3; ++i) {
    auto colour = WholeNumberIn(records.get(colourKey(i)), 0, 0xFFFFFF);
    if (colour) score.State(i).ForeColor = static_cast<std::uint32_t>(*colour);
  }
}

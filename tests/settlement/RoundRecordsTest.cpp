/*
 * Checks how the scoreboard of a finished hand is saved to info.hx and read back. The file is in
 * INI form in the ANSI code page, with one section per hand number holding the names, picture
 * numbers, eight lists and four list colours. Tests fill the scoreboard, save it, overwrite what
 * is shown and load again, so that whatever comes back must have come from the file. Others write
 * a damaged file by hand or block the save, and check that the shown state or the old file
 * survives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReportFixture.h"
#include "runtime/CodePage.h"
#include "settlement/RoundRecords.h"

using namespace reporttest;

namespace {

struct Records : Report {
  Records() {
    // Each entry is a name and a picture number kept as text.
    c.table.BoardPlayers = {BoardPlayer{"甲", "0"}, {"乙", "5"}, {"丙", "12"}, {"丁", "19"}};
  }
  ScoreForm& score() { return c.Score(); }
  void fill(int list, const Lines& lines) {
    score().State(list).Clear();
    for (const std::string& l : lines) score().State(list).AddItem(l);
  }
  std::string file() {
    // Binary mode keeps the bytes as they are, so the line ends and the code page can be compared
    // exactly.
    std::ifstream in(folder / "info.hx", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void writeFile(const std::string& utf8) {
    // Test text is UTF-8 in the source and has to be converted, as the records file holds ANSI
    // bytes.
    std::ofstream(folder / "info.hx", std::ios::binary) << rt::CodePage::toAnsi(utf8);
  }
};

TEST(RoundRecords, ASavedHandIsOneSectionWithItsKeysInOrder) {
  Records r;
  r.fill(0, {"         庄家   ", "最终分:5金币"});
  r.fill(4, {"最终分：5金币"});
  // Green is 255 * 256 = 65280 in the file, because red is the lowest byte of a colour.
  r.score().State(0).ForeColor = rt::rgb(0, 255, 0);
  SaveRoundRecord(r.c, 3);
  std::string want =
      "[juNum:3]\r\n"
      "name( 0 )=甲\r\nPicIndex( 0 )=0\r\nname( 1 )=乙\r\nPicIndex( 1 )=5\r\n"
      "name( 2 )=丙\r\nPicIndex( 2 )=12\r\nname( 3 )=丁\r\nPicIndex( 3 )=19\r\n"
      "count( 0 )=2\r\ncount( 0 )( 0 )=         庄家   \r\ncount( 0 )( 1 )=最终分:5金币\r\n"
      "count( 1 )=0\r\ncount( 2 )=0\r\ncount( 3 )=0\r\n"
      "count( 4 )=1\r\ncount( 4 )( 0 )=最终分：5金币\r\n"
      "count( 5 )=0\r\ncount( 6 )=0\r\ncount( 7 )=0\r\n"
      "count( 0 ) ForeColor=65280\r\ncount( 1 ) ForeColor=0\r\ncount( 2 ) ForeColor=0\r\n"
      "count( 3 ) ForeColor=0\r\n";
  EXPECT_EQ(r.file(), rt::CodePage::toAnsi(want));
}

TEST(RoundRecords, SavingAHandAgainOverwritesItsKeysAndLeavesLinesBeyondTheCount) {
  Records r;
  r.fill(0, {"a", "b", "c"});
  SaveRoundRecord(r.c, 3);
  r.fill(0, {"z"});
  SaveRoundRecord(r.c, 3);
  SaveRoundRecord(r.c, 4);
  std::string f = rt::CodePage::fromAnsi(r.file());
  EXPECT_EQ(f.find("[juNum:3]"), 0u);
  // Searching from position 1 skips the header found at 0, so this shows that the second save
  // reused the section.
  EXPECT_EQ(f.find("[juNum:3]", 1), std::string::npos);
  EXPECT_NE(f.find("[juNum:4]"), std::string::npos);
  EXPECT_NE(f.find("count( 0 )=1\r\ncount( 0 )( 0 )=z\r\ncount( 0 )( 1 )=b\r\ncount( 0 )( 2 )=c\r\n"), std::string::npos);
  r.fill(0, {"x", "y", "w", "v"});
  LoadRoundRecord(r.c, 3);
  EXPECT_EQ(r.lines(0), (Lines{"z"}));
}

TEST(RoundRecords, ALoadedHandComesBackTrimmedWithItsNamesPicturesAndColours) {
  Records r;
  r.fill(0, {"         庄家   ", " ", "", "最终分:5金币"});
  r.fill(7, {"最终分：-5金币"});
  r.score().State(3).ForeColor = rt::rgb(0, 0, 255);
  SaveRoundRecord(r.c, 2);
  for (int i = 0; i <= 7; ++i) r.fill(i, {"old"});
  for (int i = 0; i <= 3; ++i) {
    r.score().ID(i).Caption = "old";
    r.score().State(i).ForeColor = rt::rgb(1, 2, 3);
  }
  LoadRoundRecord(r.c, 2);
  // Spaces at both ends are lost, and a blank or empty line comes back as a single space, so line
  // positions are kept.
  EXPECT_EQ(r.lines(0), (Lines{"庄家", " ", " ", "最终分:5金币"}));
  EXPECT_EQ(r.lines(1), Lines{});
  EXPECT_EQ(r.lines(7), (Lines{"最终分：-5金币"}));
  EXPECT_EQ(r.score().ID(1).Caption, "乙");
  // Picture number 5 gives id 191 + 5 = 196, but number 19 gives 410, so the ids do not run on
  // through the whole range.
  EXPECT_EQ(r.score().Tou(1).picture().id(), 196);
  EXPECT_EQ(r.score().Tou(3).picture().id(), 410);
  EXPECT_EQ(r.score().State(3).ForeColor, rt::rgb(0, 0, 255));
  // A saved colour of 0 is a real value and replaces the one shown before.
  EXPECT_EQ(r.score().State(0).ForeColor, rt::rgb(0, 0, 0));
}

TEST(RoundRecords, ALoadSetsEachListToItsSavedLength) {
  Lines saved;
  for (int j = 0; j < 23; ++j) saved.push_back("line " + std::to_string(j));
  // With 23 saved lines, 30 old ones must be cut back and 5 must grow.
  for (int before : {30, 5}) {
    SCOPED_TRACE(before);
    Records r;
    r.fill(0, saved);
    SaveRoundRecord(r.c, 1);
    r.fill(0, Lines(static_cast<std::size_t>(before), "old"));
    LoadRoundRecord(r.c, 1);
    EXPECT_EQ(r.lines(0), saved);
  }
}

TEST(RoundRecords, HandZeroAndHandsNeverSavedChangeLittleOrNothing) {
  Records r;
  r.fill(0, {"kept"});
  SaveRoundRecord(r.c, 1);
  r.score().ID(0).Caption = "shown";
  r.fill(0, {"shown"});
  // Hand 0 is ignored entirely, unlike hand 9 below, which was never saved but still empties the
  // names.
  LoadRoundRecord(r.c, 0);
  EXPECT_EQ(r.score().ID(0).Caption, "shown");
  EXPECT_EQ(r.lines(0), (Lines{"shown"}));
  LoadRoundRecord(r.c, 9);
  EXPECT_EQ(r.score().ID(0).Caption, "") << "the names of a missing hand are emptied";
  EXPECT_EQ(r.lines(0), (Lines{"shown"})) << "the lists stop at the first missing count";
}

TEST(RoundRecords, ADamagedFileSkipsWhatItCannotRead) {
  Records r;
  // Lists 0 to 7 each need a count here, because loading stops at the first missing one and the
  // later lists would go untested.
  r.writeFile(
      "[juNum:5]\r\nname( 0 )=甲\r\nPicIndex( 0 )=20\r\nPicIndex( 1 )=abc\r\nPicIndex( 2 )=7\r\n"
      "count( 0 )=abc\r\ncount( 0 )( 0 )=x\r\n"
      "count( 1 )=2\r\ncount( 1 )( 0 )=one\r\n"
      "count( 2 )=99999999\r\n"
      "count( 3 )=0\r\ncount( 4 )=0\r\ncount( 5 )=0\r\ncount( 6 )=0\r\ncount( 7 )=0\r\n"
      "count( 1 ) ForeColor=red\r\ncount( 2 ) ForeColor=255\r\n");
  rt::Picture before = r.c.rt.pictures.byId(191);
  r.score().Tou(0).setPicture(before);
  r.score().Tou(1).setPicture(before);
  r.fill(0, {"kept"});
  r.fill(2, {"kept"});
  r.fill(3, {"gone"});
  r.score().State(1).ForeColor = rt::rgb(9, 9, 9);
  LoadRoundRecord(r.c, 5);
  EXPECT_EQ(r.score().Tou(0).picture(), before) << "a picture number of 20 keeps the picture";
  EXPECT_EQ(r.score().Tou(1).picture(), before);
  EXPECT_EQ(r.score().Tou(2).picture().id(), 198);
  EXPECT_EQ(r.lines(0), (Lines{"kept"}));
  // The count says 2 but one line is missing, so it is filled with a single space. A count that is
  // no number, or far too large, leaves the list alone instead.
  EXPECT_EQ(r.lines(1), (Lines{"one", " "}));
  EXPECT_EQ(r.lines(2), (Lines{"kept"}));
  EXPECT_EQ(r.lines(3), Lines{});
  EXPECT_EQ(r.score().State(1).ForeColor, rt::rgb(9, 9, 9));
  // The number 255 has its bits in the lowest byte, which is red.
  EXPECT_EQ(r.score().State(2).ForeColor, rt::rgb(255, 0, 0));
}

TEST(RoundRecords, AHugeCountLoadsWhatIsThereInBoundedTime) {
  Records r;
  // A count of 32767 over two lines is damaged: the list keeps what it showed.
  r.writeFile("[juNum:1]\r\ncount( 0 )=32767\r\ncount( 0 )( 0 )=a\r\ncount( 0 )( 1 )=b\r\ncount( 1 )=1\r\n"
              "count( 1 )( 0 )=c\r\n");
  r.fill(0, {"kept"});
  LoadRoundRecord(r.c, 1);
  EXPECT_EQ(r.lines(0), (Lines{"kept"}));
  EXPECT_EQ(r.lines(1), (Lines{"c"}));
  // A list of 32767 lines that are all there loads whole, and quickly.
  std::string big = "[juNum:2]\r\ncount( 0 )=32767\r\n";
  for (int j = 0; j < 32767; ++j) big += "count( 0 )( " + std::to_string(j) + " )=line " + std::to_string(j) + "\r\n";
  r.writeFile(big);
  auto start = std::chrono::steady_clock::now();
  LoadRoundRecord(r.c, 2);
  // Searching the file from its start for each of the 32767 keys would make the time grow with the
  // square of the length. The limit is there to catch that.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  ASSERT_EQ(r.lines(0).size(), 32767u);
  EXPECT_EQ(r.lines(0).back(), "line 32766");
}

TEST(RoundRecords, AFailedSaveLeavesTheFileAsItWasAndIsSaidOnce) {
  Records r;
  r.fill(0, {"hand one"});
  SaveRoundRecord(r.c, 1);
  const std::string before = r.file();
  // The temporary file's place is taken: the save cannot finish.
  std::filesystem::create_directories(r.folder / "info.hx.tmp" / "blocked");
  r.fill(0, {"hand two"});
  SaveRoundRecord(r.c, 2);
  EXPECT_EQ(r.file(), before);
  EXPECT_EQ(r.c.main().Sysmsg(1).items(), (Lines{"牌局记录无法保存到游戏目录！"}));
  // The message is cleared first, so a second failure that spoke again would show up as a new
  // line.
  r.c.main().Sysmsg(1).Clear();
  SaveRoundRecord(r.c, 3);
  EXPECT_EQ(r.c.main().Sysmsg(1).ListCount(), 0) << "said once";
  // A missing folder is no different, and a load still works from what was saved.
  r.t.v.services.folder = (r.folder / "gone").string();
  SaveRoundRecord(r.c, 4);
  r.t.v.services.folder = r.folder.string();
  LoadRoundRecord(r.c, 1);
  EXPECT_EQ(r.lines(0), (Lines{"hand one"}));
}

TEST(RoundRecords, ARecordsFileThatIsNoRegularFileIsSaidUnsavedAndLeftAlone) {
  Records r;
  ASSERT_EQ(::mkfifo((r.folder / "info.hx").c_str(), 0600), 0);
  r.fill(0, {"hand one"});
  // If the file type were not checked before opening, this test would hang rather than fail.
  SaveRoundRecord(r.c, 1);  // a FIFO opened to be read would hold the table here
  EXPECT_EQ(r.c.main().Sysmsg(1).items(), (Lines{"牌局记录无法保存到游戏目录！"}));
  EXPECT_TRUE(std::filesystem::is_fifo(r.folder / "info.hx"));
  r.fill(0, {"shown"});
  LoadRoundRecord(r.c, 1);
  EXPECT_EQ(r.lines(0), (Lines{"shown"}));
}

TEST(RoundRecords, ALineWithLineBreaksOrZeroCharactersStaysOneValue) {
  Records r;
  r.fill(0, {std::string("胡\r\n[juNum:9]\r\ncount( 0 )=0"), std::string("两字") + std::string(2, '\0') + "50%"});
  SaveRoundRecord(r.c, 1);
  // The list is emptied so that the text compared below can come only from the file.
  r.fill(0, {});
  LoadRoundRecord(r.c, 1);
  // Each carriage return and line feed becomes one space, hence the double spaces, while zero
  // characters are dropped. Without this the text would break into a section header and keys of
  // its own.
  EXPECT_EQ(r.lines(0), (Lines{"胡  [juNum:9]  count( 0 )=0", "两字50%"}));
  EXPECT_EQ(rt::CodePage::fromAnsi(r.file()).find("[juNum:9]\r\n"), std::string::npos);
}

}  // namespace

/*
 * Checks classIniFile against real files in a temporary folder, one folder per test. put() lays
 * down exact bytes and raw() reads them back, so a test can see the line ends and code page bytes
 * that GetIniKey() does not show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/IniFile.h"

namespace {

namespace fs = std::filesystem;

struct IniFileTest : ::testing::Test {
  fs::path dir;
  classIniFile ini;
  void SetUp() override {
    // The seed and test name keep the tests apart. A folder left from an earlier run is removed
    // first, and chat.ini is only named here, not created.
    dir = fs::temp_directory_path() / ("dwrx-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    ini.setINIFileName((dir / "chat.ini").string());
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string raw() const {
    std::ifstream in(ini.INIFileName(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void put(const std::string& bytes) const { std::ofstream(ini.INIFileName(), std::ios::binary) << bytes; }
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsEmptyAndCreatesNothing) {
  EXPECT_EQ(ini.GetIniKey("Phrase1", "num"), "");
  EXPECT_FALSE(fs::exists(ini.INIFileName()));
  put("[Phrase1]\r\nnum=\r\n");
  // A key with no value reads the same as a missing key.
  EXPECT_EQ(ini.GetIniKey("Phrase1", "num"), "");
  EXPECT_EQ(ini.GetIniKey("Phrase2", "num"), "");
}

TEST_F(IniFileTest, ReadsWithoutRegardToCaseTrimmedAndFromCodePageBytes) {
  // "你好" in GBK is C4 E3 BA C3.
  put("; phrases\r\n[phrase1]\r\n NUM =  2  \r\n1=\xC4\xE3\xBA\xC3\r\n2=\"  quoted  \"\n[Other]\r\n1=x\r\n");
  EXPECT_EQ(ini.GetIniKey("Phrase1", "num"), "2");
  EXPECT_EQ(ini.GetIniKey("PHRASE1", "1"), "你好");
  EXPECT_EQ(ini.GetIniKey("Phrase1", "2"), "quoted  ");  // a quoted value keeps its trailing blanks
  EXPECT_EQ(ini.GetIniKey("Other", "1"), "x");
}

TEST_F(IniFileTest, WritesCreateReplaceAndDeleteAsCodePageTextWithCrlf) {
  ini.WriteIniKey("juNum:1", "name( 0 )", "东风");
  ini.WriteIniKey("juNum:1", "count( 0 )( 10 )", "5");
  ini.WriteIniKey("juNum:2", "name( 0 )", "b");
  ini.WriteIniKey("JUNUM:1", "name( 0 )", "c");
  // The write to JUNUM:1 replaced the value in place: section and key keep the spelling and
  // position of their first write.
  EXPECT_EQ(raw(), "[juNum:1]\r\nname( 0 )=c\r\ncount( 0 )( 10 )=5\r\n[juNum:2]\r\nname( 0 )=b\r\n");
  ini.WriteIniKey("juNum:1", "x", "中");
  EXPECT_NE(raw().find("x=\xD6\xD0\r\n[juNum:2]"), std::string::npos);  // added at the end of its section
  EXPECT_EQ(ini.DelIniKey("juNum:1", "count( 0 )( 10 )"), "");
  EXPECT_EQ(ini.GetIniKey("juNum:1", "count( 0 )( 10 )"), "");
  EXPECT_EQ(ini.DelIniSec("juNum:1"), "");
  EXPECT_EQ(raw(), "[juNum:2]\r\nname( 0 )=b\r\n");
}

TEST_F(IniFileTest, LongValuesAreCutAndAMissingFolderFailsSilently) {
  ini.WriteIniKey("s", "k", std::string(1500, 'v'));
  // Of the 1500 characters written, 1023 come back.
  EXPECT_EQ(ini.GetIniKey("s", "k").size(), 1023u);
  classIniFile lost;
  lost.setINIFileName((dir / "no" / "such" / "f.ini").string());
  lost.WriteIniKey("s", "k", "v");
  // The write neither throws nor creates the missing folders, and the read then finds nothing.
  EXPECT_FALSE(fs::exists(dir / "no"));
  EXPECT_EQ(lost.GetIniKey("s", "k"), "");
}

TEST(IniJoinPathTest, OneSeparatorBetweenFolderAndFile) {
  // Runs of separators on both sides of the join shrink to one. An empty folder still gets that
  // one, so the result starts with a slash.
  EXPECT_EQ(classIniFile::JoinPath("/opt/dwrx///", "//chat.ini"), "/opt/dwrx/chat.ini");
  EXPECT_EQ(classIniFile::JoinPath("", "chat.ini"), "/chat.ini");
}

}  // namespace

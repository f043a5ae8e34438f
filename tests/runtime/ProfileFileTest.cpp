/*
 * Exercises the profile (INI) file functions on real files in a temporary folder made for each
 * test. put() writes raw bytes and raw() reads them back, so the tests compare what is on disk and
 * not just what the library reports. They cover GBK key matching, replacement of the file as a
 * whole, damaged and very large input, and paths that are not regular files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "runtime/ProfileFile.h"

namespace {

namespace fs = std::filesystem;
using rt::profile::Document;

struct ProfileFileTest : ::testing::Test {
  fs::path dir;
  std::string path;
  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders.
    dir = fs::temp_directory_path() /
          ("dwrx-profile-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a killed run with the same process id may have left behind.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "f.ini").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Binary mode keeps \r\n and stray bytes as given. The temporary stream closes at the end of the
  // statement, so the file is complete when put() returns.
  void put(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
  std::string raw() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Gives 0 when the path cannot be examined.
  static ino_t inode(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  }
};

TEST_F(ProfileFileTest, GbkSecondBytesAreNotCaseFoldedButLatinLettersAre) {
  // 丄 is 81 41 and 乤 is 81 61 in GBK: their second bytes have the values of 'A' and 'a'.
  EXPECT_TRUE(rt::profile::writeString("s", "丄", "one", path));
  // Folding case byte by byte would turn 81 41 into 81 61, make both keys one and overwrite "one"
  // with "two".
  EXPECT_TRUE(rt::profile::writeString("s", "乤", "two", path));
  EXPECT_TRUE(rt::profile::writeString("節丄", "k", "x", path));
  EXPECT_TRUE(rt::profile::writeString("節乤", "k", "y", path));
  EXPECT_EQ(rt::profile::getString("s", "丄", "", 100, path), "one");
  EXPECT_EQ(rt::profile::getString("s", "乤", "", 100, path), "two");
  EXPECT_EQ(rt::profile::getString("節丄", "k", "", 100, path), "x");
  EXPECT_EQ(rt::profile::getString("節乤", "k", "", 100, path), "y");
  EXPECT_TRUE(rt::profile::writeString("S", "NaMe中", "v", path));
  EXPECT_EQ(rt::profile::getString("s", "name中", "", 100, path), "v");
}

TEST_F(ProfileFileTest, AWriteReplacesTheFileWholeAndAFailedWriteLeavesItAsItWas) {
  put("; kept\r\n[a]\r\nk=1\r\n");
  ino_t before = inode(path);
  Document d = Document::read(path);
  d.set("a", "k", "2");
  d.set("b", "x", "中");
  ASSERT_TRUE(d.write(path));
  // The old file still exists while the new one is written, so the two cannot share an inode
  // number.
  EXPECT_NE(inode(path), before) << "a new file renamed over the old one";
  EXPECT_EQ(raw(), "; kept\r\n[a]\r\nk=2\r\n[b]\r\nx=\xD6\xD0\r\n");
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // A stale temporary file of a killed save is replaced; one that cannot be is a failed write.
  put("[a]\r\nk=1\r\n");
  std::ofstream(path + ".tmp") << "half a file";
  EXPECT_TRUE(rt::profile::writeString("a", "k", "3", path));
  EXPECT_EQ(raw(), "[a]\r\nk=3\r\n");
  // A folder with something in it stands where the temporary file should go. It can be neither
  // opened for writing nor removed by a plain delete, whatever rights the test runs with.
  fs::create_directories(path + ".tmp/blocked");
  EXPECT_FALSE(rt::profile::writeString("a", "k", "4", path));
  EXPECT_FALSE(rt::profile::deleteSection("a", path));
  EXPECT_EQ(raw(), "[a]\r\nk=3\r\n");
  // A missing folder is a failed write; it is not created.
  EXPECT_FALSE(rt::profile::writeString("a", "k", "5", (dir / "missing" / "f.ini").string()));
}

TEST_F(ProfileFileTest, DamagedFilesGiveWhatIsSound) {
  struct Case {
    const char* name;
    // A std::string because one case contains zero bytes: it is built with its length, 24, where a
    // plain literal would end at the first zero.
    std::string bytes;
    std::string a, b;  // values of [s] a and [s] b; "-" missing, "*" any value
  } cases[] = {
      {"truncated in a key", "[s]\r\na=1\r\nb", "1", "-"},
      {"truncated in a header", "[s]\r\na=1\r\nb=2\r\n[t", "1", "2"},
      {"binary junk between", std::string("[s]\r\na=1\r\n\x00\xFF\x81\r\n\x1B[=\x00\r\nb=2", 24), "1", "2"},
      {"a lead byte at the end", "[s]\r\nb=2\r\na=\x81", "*", "2"},
      {"bare line feeds and no header", "x=0\na=9\n[s]\na=1\nb=2\n", "1", "2"},
      {"a section twice", "[s]\r\na=1\r\n[S]\r\na=5\r\nb=6\r\n", "1", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put(c.bytes);
    Document d = Document::read(path);
    // With a section given twice only the first counts: b=6 stands under the second header, so b
    // is missing.
    std::string a = d.value("s", "a", 100).value_or("-");
    // "*" accepts any value but still demands one: a missing key gives "-", which does not equal
    // "*".
    EXPECT_EQ(c.a == "*" && a != "-" ? "*" : a, c.a);
    EXPECT_EQ(d.value("s", "b", 100).value_or("-"), c.b);
  }
}

TEST_F(ProfileFileTest, HugeFilesReadInBoundedTime) {
  // A section of 300,000 keys looked up key by key, and a file past the read limit.
  std::string big = "[s]\r\n";
  for (int i = 0; i < 300000; ++i) big += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  put(big);
  auto start = std::chrono::steady_clock::now();
  Document d = Document::read(path);
  // Looks up 42,858 keys, in upper case so that case folding takes part. A linear scan would need
  // some 6 billion key comparisons and miss the time limit below.
  for (int i = 0; i < 300000; i += 7) ASSERT_EQ(d.value("s", "K" + std::to_string(i), 100), std::to_string(i));
  EXPECT_EQ(d.keyCount("s"), 300000u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

}

TEST_F(ProfileFileTest, AFileTooLargeToReadIsNeitherReadNorWrittenOver) {
  const std::string big = "[s]\r\na=1\r\n" + std::string(rt::profile::kMostFileBytes, 'x') + "\r\n[t]\r\nb=2\r\n";
  put(big);
  Document d = Document::read(path);
  EXPECT_FALSE(d.readable());
  EXPECT_EQ(d.value("s", "a", 100), std::nullopt);
  // Writing back a file that was read only in part would lose the rest, so changes are refused,
  // even to the section that lies before the limit.
  EXPECT_FALSE(rt::profile::writeString("s", "a", "2", path));
  EXPECT_FALSE(rt::profile::deleteSection("t", path));
  EXPECT_FALSE(rt::profile::removeFile(path));
  EXPECT_EQ(raw(), big) << "what lies past the limit is kept";
  // At the limit the file is read whole.
  const std::string atLimit = "[s]\r\na=1\r\n" + std::string(rt::profile::kMostFileBytes - 20, 'x') + "\r\n[t]\r\nb=2";
  // 10 bytes before the filler and 10 after it make up for the 20 taken off.
  ASSERT_EQ(atLimit.size(), rt::profile::kMostFileBytes);
  put(atLimit);
  EXPECT_EQ(Document::read(path).value("t", "b", 100), "2");
  EXPECT_TRUE(rt::profile::removeFile(path));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProfileFileTest, WhatIsNoRegularFileIsNeitherReadNorWrittenAndNothingWaitsOnIt) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    // Tells whether the entry is still of the kind that make() created.
    std::function<bool(const std::string&)> still;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       [](const std::string& p) { return fs::is_fifo(p); }},
      {"a folder", [](const std::string& p) { fs::create_directory(p); },
       [](const std::string& p) { return fs::is_directory(p); }},
      {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       [](const std::string& p) { return fs::is_symlink(p); }},
  };
  for (const Case& k : cases) {
    // Removes a symbolic link itself and not the device it points to.
    fs::remove_all(path);
    k.make(path);
    // A FIFO opened for reading would hold the caller until a writer comes: none comes here.
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Document::read(path).readable()) << k.what;
    EXPECT_EQ(rt::profile::getString("s", "a", "none", 100, path), "none") << k.what;
    EXPECT_FALSE(rt::profile::writeString("s", "a", "1", path)) << k.what;
    // A new Document that was never read from this path must be refused as well.
    EXPECT_FALSE(Document().write(path)) << k.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << k.what;
    EXPECT_FALSE(rt::profile::removeFile(path)) << k.what;
    EXPECT_TRUE(k.still(path)) << k.what << " was replaced or removed";
    EXPECT_FALSE(fs::exists(path + ".tmp")) << k.what;
  }
}

}  // namespace

/*
 * Runs RegistryStore against a real temporary folder and checks it from both sides: through
 * queryValue, and by reading the values files and their modes from disk. Most writes go through
 * put, which opens a key, sets one value and closes the key; tests about handles, byte counts or
 * refusals call the store themselves. Some tests change state of the whole process (umask,
 * effective user, environment) and have to put it back for the tests that follow.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Folders.h"
#include "runtime/CodePage.h"
#include "runtime/RegistryStore.h"

namespace {

using rt::RegistryStore;
namespace reg = rt::reg;

// The order of the members matters: root is built from tmp and store from root, and on destruction
// tmp goes last, removing the folder with all that was written.
struct RegistryStoreTest : ::testing::Test {
  TempFolder tmp;
  std::string root = tmp / "registry";
  RegistryStore store{root};

  // Writes one string value the way the registry functions are called: code-page bytes and
  // the terminating zero counted.
  long put(const std::string& key, const std::string& name, const std::string& value) {
    // A failed createKey is returned at once, as there is no key to close. After that the key is
    // closed whatever setValue answered, and setValue's code is the one returned.
    reg::Key k = 0;
    long r = store.createKey(key, k);
    if (r != reg::Success) return r;
    r = store.setValue(k, name, reg::REG_SZ, value, value.size() + 1);
    store.closeKey(k);
    return r;
  }
  // A file that is absent reads as an empty string, just like an empty one.
  std::string values(const std::string& keyFolder) { return fileText(root + "/" + keyFolder + "/values"); }
};

TEST_F(RegistryStoreTest, KeysAreFoldersAndValuesAreLinesOfTheValuesFile) {
  ASSERT_EQ(put("SOFTWARE\\Brenlow\\dwrx", "pathname", "/opt/games/table"), reg::Success);
  ASSERT_EQ(put("SOFTWARE\\Brenlow\\dwrx", "exec", "dwrx"), reg::Success);
  // Lines stand in the order in which the values were first set.
  EXPECT_EQ(values("SOFTWARE/Brenlow/dwrx"), "pathname=/opt/games/table\nexec=dwrx\n");
  EXPECT_EQ(store.queryValue("SOFTWARE\\Brenlow\\dwrx", "exec"), "dwrx");
  EXPECT_EQ(store.queryValue("SOFTWARE\\Brenlow\\dwrx", "missing"), std::nullopt);
  EXPECT_EQ(store.queryValue("SOFTWARE\\Other", "exec"), std::nullopt);
}

TEST_F(RegistryStoreTest, NamesMatchWithoutRegardToLetterCaseAndKeepTheirFirstSpelling) {
  ASSERT_EQ(put("SOFTWARE\\Brenlow\\dwrx", "pathname", "/old"), reg::Success);
  ASSERT_EQ(put("software\\BRENLOW\\Dwrx", "PathName", "/new"), reg::Success);
  // The second put replaces the line in place: still one line, with the new value under the old
  // name.
  EXPECT_EQ(values("SOFTWARE/Brenlow/dwrx"), "pathname=/new\n");
  EXPECT_FALSE(std::filesystem::exists(root + "/software"));
  EXPECT_EQ(store.queryValue("Software\\brenlow\\DWRX", "PATHNAME"), "/new");

  // Two double-byte characters whose trail bytes differ only as "A" and "a" do are two names.
  ASSERT_EQ(put("SOFTWARE\\Brenlow\\dwrx", "\xB0\x41", "one"), reg::Success);
  // Folding case byte by byte would turn 0x61 into 0x41 and overwrite "one" here.
  ASSERT_EQ(put("SOFTWARE\\Brenlow\\dwrx", "\xB0\x61", "two"), reg::Success);
  EXPECT_EQ(store.queryValue("SOFTWARE\\Brenlow\\dwrx", "\xB0\x41"), "one");
  EXPECT_EQ(store.queryValue("SOFTWARE\\Brenlow\\dwrx", "\xB0\x61"), "two");
}

TEST_F(RegistryStoreTest, ValuesStayInTheCodePageAndKeyFoldersAreNamedInUtf8) {
  std::string value = rt::CodePage::toAnsi("/home/玩家/麻将");
  ASSERT_EQ(put(rt::CodePage::toAnsi("SOFTWARE\\麻将"), rt::CodePage::toAnsi("路径"), value), reg::Success);
  // The folder is looked up by its UTF-8 name while the content is compared as code-page bytes, so
  // this line checks both encodings.
  EXPECT_EQ(values("SOFTWARE/麻将"), rt::CodePage::toAnsi("路径=/home/玩家/麻将\n"));
  EXPECT_EQ(store.queryValue(rt::CodePage::toAnsi("SOFTWARE\\麻将"), rt::CodePage::toAnsi("路径")), value);
}

TEST_F(RegistryStoreTest, TheByteCountTakesTheValueUpToItsFirstZero) {
  reg::Key k = 0;
  ASSERT_EQ(store.createKey("K", k), reg::Success);
  struct Case {
    std::string data;
    std::size_t bytes;
    std::string kept;
  };
  // A count of 4 takes "abc" with its zero, 3 takes it without, and 2 cuts it to "ab". "ab\0cd"
  // needs its explicit length of 5, or the string would already end at the zero. A count of 0
  // still stores a value, an empty one, rather than leaving the name missing.
  for (const Case& c : std::vector<Case>{{"abc", 4, "abc"}, {"abc", 3, "abc"}, {"abc", 2, "ab"},
                                         {std::string("ab\0cd", 5), 6, "ab"}, {"", 1, ""}, {"abc", 0, ""}}) {
    ASSERT_EQ(store.setValue(k, "v", reg::REG_SZ, c.data, c.bytes), reg::Success) << c.bytes;
    EXPECT_EQ(store.queryValue("K", "v"), c.kept) << c.bytes;
  }
}

TEST_F(RegistryStoreTest, WhatTheFormatCannotHoldOrThatWouldLeaveTheStoreIsRefused) {
  reg::Key k = 0;
  ASSERT_EQ(store.createKey("K", k), reg::Success);
  ASSERT_EQ(store.setValue(k, "v", reg::REG_SZ, "kept", 5), reg::Success);
  struct Case {
    std::string name, data;
    int type;
    std::size_t bytes;
  };
  // Each case breaks one rule only: a line feed or carriage return in the data, "=" or a line feed
  // in the name, a type other than REG_SZ, and a count past the end. "x" with its zero is 2 bytes,
  // so 3 is too many.
  for (const Case& c : std::vector<Case>{{"v", "two\nlines", reg::REG_SZ, 10},
                                         {"v", "cr\r", reg::REG_SZ, 4},
                                         {"a=b", "x", reg::REG_SZ, 2},
                                         {"new\nline", "x", reg::REG_SZ, 2},
                                         {"v", "x", 3, 2},
                                         {"v", "x", reg::REG_SZ, 3}}) {
    EXPECT_EQ(store.setValue(k, c.name, c.type, c.data, c.bytes), reg::InvalidParameter) << c.name << c.data;
  }
  // The refused writes have left the earlier value as it was.
  EXPECT_EQ(values("K"), "v=kept\n");

  for (const char* path : {"..\\outside", "SOFTWARE\\..\\..\\outside", ".", "a/b"}) {
    reg::Key bad = 0;
    EXPECT_EQ(store.createKey(path, bad), reg::InvalidParameter) << path;
    EXPECT_EQ(bad, 0);
  }
  // Both paths with ".." would end here: one step up from registry, or one step into SOFTWARE and
  // two up.
  EXPECT_FALSE(std::filesystem::exists(tmp / "outside"));

  EXPECT_EQ(store.setValue(99, "v", reg::REG_SZ, "x", 2), reg::InvalidHandle);
  EXPECT_EQ(store.closeKey(k), reg::Success);
  // A closed handle is dead: closing it again or writing through it gives the same error as 99,
  // which was never handed out.
  EXPECT_EQ(store.closeKey(k), reg::InvalidHandle);
  EXPECT_EQ(store.setValue(k, "v", reg::REG_SZ, "x", 2), reg::InvalidHandle);
}

TEST_F(RegistryStoreTest, EveryUserCanReadWhatIsWrittenWhateverTheUmask) {
  // This umask would cut 0755 to 0700 and 0644 to 0600, so plain creation modes are not enough. It
  // is restored before the first ASSERT, since a failing one leaves the test at once.
  mode_t old = umask(077);
  long r = put("SOFTWARE\\Brenlow\\dwrx", "exec", "dwrx");
  umask(old);
  ASSERT_EQ(r, reg::Success);
  for (const std::string& p : {root, root + "/SOFTWARE", root + "/SOFTWARE/Brenlow/dwrx"}) {
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0) << p;
    EXPECT_EQ(st.st_mode & 0777, 0755u) << p;
  }
  struct stat st {};
  ASSERT_EQ(stat((root + "/SOFTWARE/Brenlow/dwrx/values").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // Nothing but the key's folder and its values file is left behind.
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(root + "/SOFTWARE/Brenlow/dwrx"))
    entries.push_back(e.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"values"});
}

TEST_F(RegistryStoreTest, WithoutTheRightToWriteTheFolderNothingIsCreatedOrChanged) {
  ASSERT_EQ(put("SOFTWARE\\Brenlow\\dwrx", "exec", "dwrx"), reg::Success);
  // The key is written first, as nothing can be created from here on. If an ASSERT below ends the
  // test early, the destructor gives the rights back before tmp is removed.
  WithoutWriteRights noRights(root);
  ASSERT_TRUE(noRights.taken());
  reg::Key k = 0;
  EXPECT_EQ(store.createKey("SOFTWARE\\Other", k), reg::AccessDenied);
  EXPECT_EQ(k, 0);
  // An existing key opens for reading, but its values cannot be written.
  ASSERT_EQ(store.createKey("SOFTWARE\\Brenlow\\dwrx", k), reg::Success);
  EXPECT_EQ(store.setValue(k, "exec", reg::REG_SZ, "other", 6), reg::AccessDenied);
  EXPECT_EQ(store.queryValue("SOFTWARE\\Brenlow\\dwrx", "exec"), "dwrx");
  store.closeKey(k);
  noRights.give();
  EXPECT_FALSE(std::filesystem::exists(root + "/SOFTWARE/Other"));
  EXPECT_EQ(values("SOFTWARE/Brenlow/dwrx"), "exec=dwrx\n");
}

TEST_F(RegistryStoreTest, AStoreWithoutFolderCannotBeOpened) {
  RegistryStore none{""};
  reg::Key k = 0;
  EXPECT_EQ(none.createKey("SOFTWARE", k), reg::CantOpen);
  EXPECT_EQ(none.queryValue("SOFTWARE", "x"), std::nullopt);
}

TEST(RegistryStoreFolder, TheSystemFolderUnlessTheEnvironmentNamesAnother) {
  const char* old = std::getenv(RegistryStore::kFolderVariable);
  // Copied because setenv and unsetenv may invalidate the text that getenv points to. Afterwards
  // old only tells whether the variable was set at all, which an empty saved could not.
  std::string saved = old ? old : "";
  unsetenv(RegistryStore::kFolderVariable);
  // EXPECT rather than ASSERT, so that a failure still reaches the restoring code below.
  EXPECT_EQ(RegistryStore::systemFolder(), "/etc/dwrx-registry");
  setenv(RegistryStore::kFolderVariable, "/tmp/elsewhere", 1);
  EXPECT_EQ(RegistryStore::systemFolder(), "/tmp/elsewhere");
  if (old)
    setenv(RegistryStore::kFolderVariable, saved.c_str(), 1);
  else
    unsetenv(RegistryStore::kFolderVariable);
}

}  // namespace

// The plug-in host: in-process classes, and libraries named by the registry store only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "plugin/LateBoundPlugin.h"
#include "runtime/PluginHost.h"
#include "runtime/RegistryStore.h"
#include "TestMuxari.h"

namespace {

namespace fs = std::filesystem;

// A registry store in a fresh folder of its own, so a test sees only the entries it writes itself.
// The folder is deleted with the object.
struct TempRegistry {
  fs::path folder;
  rt::RegistryStore store{""};
  TempRegistry() {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/dwrx-plugins-XXXXXX";
    folder = ::mkdtemp(pattern);
    store.setFolder(folder.string());
  }
  ~TempRegistry() { fs::remove_all(folder); }
  // The ASSERT macros return from the enclosing function, which therefore has to be void. A
  // failure ends name() only, and the calling test goes on.
  void name(const std::string& programId, const std::string& library) {
    rt::reg::Key key = 0;
    ASSERT_EQ(store.createKey(rt::PluginHost::kClassesKey + programId, key), rt::reg::Success);
    // The stored size includes the terminating zero, hence the + 1.
    ASSERT_EQ(store.setValue(key, rt::PluginHost::kLibraryValue, rt::reg::REG_SZ, library, library.size() + 1),
              rt::reg::Success);
    store.closeKey(key);
  }
};

TEST(PluginHost, AnInProcessClassIsCreatedByItsIdOnly) {
  rt::RegistryStore none{""};
  rt::PluginHost host{none};
  auto object = std::make_shared<itemstest::TestMuxari>();
  // The factory hands out the same object each time, so the result of create can be compared with
  // it.
  host.registerClass("Tolvane.Muxari", [&] { return object; });
  EXPECT_TRUE(host.available("Tolvane.Muxari"));
  EXPECT_FALSE(host.available("Tolvane.Other"));
  EXPECT_EQ(host.create("Tolvane.Muxari"), object);
  std::string why;
  EXPECT_EQ(host.create("Tolvane.Other", &why), nullptr);
  EXPECT_NE(why.find("not registered"), std::string::npos);
}

TEST(PluginHost, OnlyAnAbsolutePathToAnExistingFileIsEverLoaded) {
  TempRegistry reg;
  rt::PluginHost host{reg.store};
  fs::path file = reg.folder / "libplain.so";
  // The stream is a temporary that closes at the end of this statement, so the content is on disk
  // before the host looks at the file.
  std::ofstream(file) << "not a library";
  struct Case {
    std::string stored;
    bool usable;
  } cases[] = {
      {"plugin/tools/libMuxari.so", false},            // relative: would follow the current folder
      {"./libplain.so", false},
      {(reg.folder / "missing.so").string(), false},
      {reg.folder.string(), false},                    // a folder is no library
      {file.string(), true},
  };
  // One host serves all cases while the stored path is overwritten, so it has to read the registry
  // anew on each query. The usable path comes last because the creation below relies on it.
  for (const Case& k : cases) {
    reg.name("Tolvane.Muxari", k.stored);
    // available() judges the path and the file, not the content: a text file passes here and fails
    // only when it is loaded.
    EXPECT_EQ(host.available("Tolvane.Muxari"), k.usable) << k.stored;
  }
  // The named file is no shared library: creation fails with the loader's reason.
  std::string why;
  EXPECT_EQ(host.create("Tolvane.Muxari", &why), nullptr);
  EXPECT_NE(why.find(file.string()), std::string::npos) << why;
}

TEST(PluginHost, ALibraryNamedByTheRegistryIsLoadedAndCalledByMemberName) {
  TempRegistry reg;
  rt::PluginHost host{reg.store};
  reg.name("Tolvane.Muxari", DWRX_EXAMPLE_PLUGIN);
  // The same library is stored under a second id, so the refusal must come from the library's
  // answer and not from a missing entry.
  reg.name("Tolvane.Other", DWRX_EXAMPLE_PLUGIN);
  std::string why;
  EXPECT_EQ(host.create("Tolvane.Other", &why), nullptr) << "the library serves its own id only";
  EXPECT_NE(why.find("does not serve"), std::string::npos);

  std::shared_ptr<rt::PluginObject> object = host.create("Tolvane.Muxari", &why);
  ASSERT_NE(object, nullptr) << why;
  LateBoundPlugin plugin{object};
  EXPECT_TRUE(plugin.Initdll("alice", "pw", 0, 1, 0));
  // The example library refuses an empty account name, which shows that both the argument and the
  // answer cross the library boundary.
  EXPECT_FALSE(plugin.Initdll("", "pw", 0, 1, 0));
  ChestGeometry g;
  EXPECT_FALSE(plugin.GetBaoInfo(g));
  std::array<std::uint8_t, 272> packet{};
  // Byte 3 holds the packet's command, and the example library returns it in its text as "packet
  // 44".
  packet[3] = 44;
  plugin.Rec_MSG(packet);
  ASSERT_EQ(plugin.CheckSendBuff(), 1);
  PropOutput out;
  plugin.GetSendBuff(out);
  EXPECT_EQ(out.type, 0);
  EXPECT_EQ(out.text, "packet 44");
  // Fetching the output took it out of the buffer, so the count falls from 1 to 0.
  EXPECT_EQ(plugin.CheckSendBuff(), 0);
  // A member the library refuses is a run-time fault of the calling step.
  rt::PluginArgs none;
  EXPECT_THROW(object->call("Missing", none), rt::PluginError);
  struct Throwing : rt::PluginObject {
    rt::PluginValue call(std::string_view, rt::PluginArgs&) override { throw std::out_of_range("inside"); }
  };
  // A call on the object itself throws PluginError, as above; through LateBoundPlugin a foreign
  // exception arrives as RuntimeFault.
  LateBoundPlugin broken{std::make_shared<Throwing>()};
  EXPECT_THROW(broken.SetKeyDown(112), rt::RuntimeFault);
  // Nor may anything else it throws get past the calling step.
  struct ThrowingOther : rt::PluginObject {
    rt::PluginValue call(std::string_view, rt::PluginArgs&) override { throw 42; }
  };
  LateBoundPlugin odd{std::make_shared<ThrowingOther>()};
  // The thrown int is not derived from std::exception, so a handler for that type alone would let
  // it through.
  EXPECT_THROW(odd.SetKeyDown(112), rt::RuntimeFault);
  EXPECT_THROW(odd.ExitGame(0), rt::RuntimeFault);
}

// A library that anyone but its owner and root could replace, or one in a folder they could
// write, is never loaded.
TEST(PluginHost, ALibraryOthersCanWriteIsRefused) {
  TempRegistry reg;
  rt::PluginHost host{reg.store};
  // The library gets a subfolder of its own, so the modes can change without touching the
  // registry's folder.
  fs::path folder = reg.folder / "lib";
  fs::create_directory(folder);
  fs::path file = folder / "libMuxari.so";
  std::ofstream(file) << "library";
  reg.name("Tolvane.Muxari", file.string());
  using P = fs::perms;
  struct Case {
    const char* what;
    P fileMode, folderMode;
    bool usable;
  } cases[] = {
      {"owner writes", P::owner_all | P::group_read | P::others_read, P::owner_all | P::group_exec | P::others_exec, true},
      {"group writes", P::owner_all | P::group_write, P::owner_all, false},
      {"all write", P::all, P::owner_all, false},
      {"the folder is open to all", P::owner_all, P::all, false},
      {"the folder is open to all, sticky", P::owner_all, P::all | P::sticky_bit, true},
  };
  // With the sticky bit, users can't rename or delete files of others in an open folder, so that
  // case is accepted. The owner keeps full access in each case, so the test can still reach the
  // file.
  for (const Case& k : cases) {
    fs::permissions(file, k.fileMode);
    fs::permissions(folder, k.folderMode);
    EXPECT_EQ(host.available("Tolvane.Muxari"), k.usable) << k.what;
    EXPECT_EQ(host.libraryPath("Tolvane.Muxari").empty(), !k.usable) << k.what;
  }
  // The modes are put back to a usable state, so that ownership alone decides the check below.
  fs::permissions(folder, P::owner_all);
  fs::permissions(file, P::owner_all);
  // Owned by another user (only root can hand a file over to test this).
  if (::geteuid() == 0 && ::chown(file.c_str(), 65534, 65534) == 0) {
    EXPECT_FALSE(host.available("Tolvane.Muxari"));
    std::string why;
    EXPECT_EQ(host.create("Tolvane.Muxari", &why), nullptr);
  }
}

TEST(PluginHost, APictureFromPluginBytesKeepsItsGifSize) {
  // The size is in the GIF header as little-endian 16-bit numbers: 40, 0 is the width and 30, 0
  // the height. The data has no image block, so the size can come only from there.
  std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 40, 0, 30, 0, 0, 0, 0, 0x3B};
  rt::Picture p = rt::pictureFromGif(gif);
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.width(), 40);
  EXPECT_EQ(p.height(), 30);
  EXPECT_TRUE(rt::pictureFromGif({'n', 'o'}).empty());
}

}  // namespace

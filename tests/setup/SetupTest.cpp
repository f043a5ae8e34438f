#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Folders.h"
#include "Setup.h"
#include "runtime/CodePage.h"
#include "runtime/Runtime.h"

namespace {

const std::string kKey = "SOFTWARE\\Brenlow\\dwrx";
const std::string kValuesFile = "SOFTWARE/Brenlow/dwrx/values";
const std::string kSuccessText = "Quorvan麻将导入注册表成功";

// One run of dwrxsetup on the headless runtime, from the given program folder, against a store
// in a temporary folder.
struct SetupRun {
  SetupRun(const std::string& storeFolder, const std::string& programFolder) {
    v.rt.registry.setFolder(storeFolder);
    v.services.folder = programFolder;
    v.services.whileBoxShown = [this](const rt::VirtualServices::Box&) {
      windowLoadedUnderBox = setup.Form1.isLoaded();
    };
  }

  // Start-up: the window loads (writing the key), shows and is activated. True when the
  // program ended.
  bool start() {
    return ends([&] {
      StartSetup(setup);
      activate();
    });
  }
  void activate() { setup.Form1().Activate(-1); }
  bool clickRegister() {
    return ends([&] { v.rt.input.click(setup.Form1().cmdReg); });
  }
  template <class F>
  bool ends(F&& f) {
    try {
      f();
    } catch (const rt::ProgramEnd&) {
      return true;
    }
    return false;
  }

  rt::VirtualRuntime v;
  Setup setup{v.rt};
  bool windowLoadedUnderBox = true;
};

struct SetupTest : ::testing::Test {
  TempFolder tmp;
  std::string store = tmp / "registry";
  std::string values() { return fileText(store + "/" + kValuesFile); }
};

TEST_F(SetupTest, RunFromAFolderTheKeyHoldsItAndTheProgramNameAndTheSuccessBoxShowsOnce) {
  struct Case {
    std::string folder;
    std::string pathname;  // as the file holds it: code-page bytes
  };
  for (const Case& c : std::vector<Case>{{"/opt/games/table", "/opt/games/table"},
                                         {"/", "/"},
                                         {"/home/玩家/麻将", rt::CodePage::toAnsi("/home/玩家/麻将")}}) {
    TempFolder own;
    SetupRun run(own / "registry", c.folder);
    ASSERT_TRUE(run.start()) << c.folder;
    EXPECT_EQ(fileText(own / "registry/" + kValuesFile), "pathname=" + c.pathname + "\nexec=dwrx\n");
    ASSERT_EQ(run.v.services.boxes.size(), 1u);
    EXPECT_EQ(run.v.services.boxes[0].text, kSuccessText);
    EXPECT_EQ(run.v.services.boxes[0].title, "安装程序");
    EXPECT_FALSE(run.windowLoadedUnderBox) << "the window closes before the box";
    EXPECT_EQ(run.v.services.ends, 1);
    EXPECT_TRUE(run.v.rt.forms.all().empty());
  }
}

TEST_F(SetupTest, WithoutTheRightToWriteTheWindowStaysAndAClickAfterTheRightsAreGivenSucceeds) {
  // A fresh store, and one where an earlier run with the rights left a key from elsewhere.
  for (bool keyExists : {false, true}) {
    TempFolder own;
    std::string storeFolder = own / "registry";
    std::string before;
    if (keyExists) {
      SetupRun earlier(storeFolder, "/opt/old");
      ASSERT_TRUE(earlier.start());
      before = fileText(storeFolder + "/" + kValuesFile);
    } else {
      std::filesystem::create_directory(storeFolder);
      chmod(storeFolder.c_str(), 0755);
    }

    SetupRun run(storeFolder, "/opt/games/table");
    WithoutWriteRights noRights(storeFolder);
    ASSERT_TRUE(noRights.taken());
    EXPECT_FALSE(run.start()) << keyExists;
    EXPECT_FALSE(run.clickRegister()) << "each click tries again, and fails again";
    run.activate();
    EXPECT_TRUE(run.v.services.boxes.empty());
    EXPECT_EQ(run.v.services.ends, 0);
    // Failed: the key (fresh store) or both values (existing key), and closing no key.
    EXPECT_EQ(run.setup.Form1().RegisterErrors, 2);
    ::Form1& window = run.setup.Form1();
    EXPECT_TRUE(window.Visible);
    EXPECT_EQ(window.lMessage.Caption, "Quorvan麻将注册表导入程序");
    // The window says which store could not be written, and why.
    EXPECT_TRUE(window.lReason.Visible);
    EXPECT_EQ(window.lReason.Caption, "无法写入注册表 " + storeFolder + "：没有写入的权限（请以 root 身份运行）");

    noRights.give();
    EXPECT_EQ(fileText(storeFolder + "/" + kValuesFile), before);
    ASSERT_TRUE(run.clickRegister());
    EXPECT_FALSE(run.setup.Form1.isLoaded());
    EXPECT_EQ(fileText(storeFolder + "/" + kValuesFile), "pathname=/opt/games/table\nexec=dwrx\n");
    ASSERT_EQ(run.v.services.boxes.size(), 1u);
    EXPECT_EQ(run.v.services.boxes[0].text, kSuccessText);
  }
}

TEST_F(SetupTest, TheWindowAsDesigned) {
  WithoutWriteRights noRights(tmp.path);  // the store cannot be made, so the window stays
  ASSERT_TRUE(noRights.taken());
  SetupRun run(store, "/opt/games/table");
  ASSERT_FALSE(run.start());
  ::Form1& w = run.setup.Form1();
  EXPECT_EQ(w.Caption, "Register");
  EXPECT_EQ(w.Width, 4530);
  EXPECT_EQ(w.Height, 1245 + 540);  // grown below the button for the reason of the failed write
  EXPECT_EQ(w.lMessage.Caption, "Quorvan麻将注册表导入程序");
  EXPECT_EQ(w.lMessage.Alignment, 2);
  EXPECT_EQ(w.lMessage.Font.Name, "宋体");
  EXPECT_EQ(w.lMessage.Font.Size, 12);
  EXPECT_EQ(w.lMessage.Font.Charset, 134);
  EXPECT_EQ((std::vector<double>{w.lMessage.Left, w.lMessage.Top, w.lMessage.Width, w.lMessage.Height}),
            (std::vector<double>{240, 120, 4095, 375}));
  EXPECT_EQ(w.cmdReg.Caption, "导入注册表");
  EXPECT_EQ((std::vector<double>{w.cmdReg.Left, w.cmdReg.Top, w.cmdReg.Width, w.cmdReg.Height}),
            (std::vector<double>{1080, 720, 2295, 375}));
  // The button and the reason lie inside the window's client area.
  EXPECT_LE(w.cmdReg.Top + w.cmdReg.Height, w.Height);
  EXPECT_LE(w.lReason.Top + w.lReason.Height, w.Height);
}

TEST_F(SetupTest, RunTwiceTheValuesAreOverwritten) {
  {
    SetupRun first(store, "/opt/games/table");
    ASSERT_TRUE(first.start());
  }
  std::string once = values();
  {
    SetupRun second(store, "/opt/games/table");
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.v.services.boxes.size(), 1u);
  }
  EXPECT_EQ(values(), once);
  // Installed elsewhere since: the new folder takes the old one's place.
  SetupRun moved(store, "/srv/table");
  ASSERT_TRUE(moved.start());
  EXPECT_EQ(values(), "pathname=/srv/table\nexec=dwrx\n");
}

TEST_F(SetupTest, AFolderNameTheCodePageCannotHoldIsAFailureNotAnotherPath) {
  SetupRun run(store, "/opt/\xF0\x9F\x80\x84");  // a tile character, outside GBK
  EXPECT_FALSE(run.start());
  EXPECT_TRUE(run.v.services.boxes.empty());
  EXPECT_EQ(run.setup.Form1().RegisterErrors, 1);
  EXPECT_EQ(run.v.rt.registry.queryValue(rt::CodePage::toAnsi(kKey), "pathname"), std::nullopt);
}

TEST_F(SetupTest, ClosingTheWindowAfterAFailureShowsNoMessage) {
  WithoutWriteRights noRights(tmp.path);
  ASSERT_TRUE(noRights.taken());
  SetupRun run(store, "/opt/games/table");
  ASSERT_FALSE(run.start());
  run.setup.Form1.Unload();
  EXPECT_TRUE(run.v.rt.forms.all().empty());
  EXPECT_TRUE(run.v.services.boxes.empty());
  EXPECT_EQ(run.v.services.ends, 0);
}

}  // namespace

// Creating, starting, clearing and shutting down the item plug-in through the plug-in host.
#include <gtest/gtest.h>

#include "TestMuxari.h"
#include "items/Chests.h"
#include "plugin/PluginCalls.h"
#include "dispatch/CommandHandlers.h"

namespace {

using itemstest::PluginTable;

// The width is neither bytes nor characters: "金币 20" is 2 + 2 + 1 + 2 = 7, and the full-width
// digit counts 2 although UTF-8 stores it in three bytes.
TEST(GetTextWidth, CountsTwoForEachDoubleByteCharacter) {
  struct Case {
    std::string text;
    int width;
  } cases[] = {{"abc", 3}, {"", 0}, {"请选择一个", 10}, {"金币 20", 7}, {"１", 2}};
  for (const Case& k : cases) EXPECT_EQ(GetTextWidth(k.text), k.width) << k.text;
}

TEST(InitGameDll, CreatesStartsAndTakesTheChestLayout) {
  PluginTable p;
  // An arbitrary value that must come back unchanged as the last argument of Initdll.
  p.c.win.PropInitArg = 7;
  // The window system's id of the table window (an X11 window id in the real program).
  p.c.rt.forms.windowIdOf = [&p](rt::Form& f) -> std::uint64_t { return &f == &p.m() ? 0x2a00007 : 0; };
  ASSERT_TRUE(InitGameDll(p.c));
  EXPECT_EQ(p.c.items.PropState, 2);
  EXPECT_EQ(p.c.link.PropPollOn, -1);
  EXPECT_TRUE(p.m().Bank.Visible);
  EXPECT_TRUE(p.m().KeyPreview);

  auto init = p.plugin->argsOf("Initdll");
  ASSERT_EQ(init.size(), 1u);
  const rt::PluginArgs& a = init[0];
  // The plug-in tells the arguments apart by position alone, so their number and order are part of
  // the interface.
  ASSERT_EQ(a.size(), 15u);
  EXPECT_EQ(std::get<std::string>(a[0]), "alice");
  EXPECT_EQ(std::get<std::string>(a[1]), "pw");
  EXPECT_EQ(std::get<std::string>(a[2]), "DLL");
  EXPECT_EQ(std::get<std::int32_t>(a[3]), 0x2a00007) << "the table window's handle";
  EXPECT_EQ(std::get<std::string>(a[4]), "newhxp");
  EXPECT_EQ(std::get<rt::PluginObject*>(a[5]), p.plugin.get()) << "the object is handed itself";
  // Positions 6 to 12 are passed as empty values, which keeps the two numbers after them in places
  // 13 and 14.
  for (int i = 6; i < 13; ++i) EXPECT_TRUE(std::holds_alternative<std::monostate>(a[static_cast<std::size_t>(i)]));
  EXPECT_EQ(std::get<std::int32_t>(a[13]), 1) << "full-size table";
  EXPECT_EQ(std::get<std::int32_t>(a[14]), 7);

  const ChestGeometry& g = p.c.items.Chest;
  EXPECT_EQ(g.ChestSlots[0], (std::array<std::int32_t, 2>{100, 400}));
  // The last of the 15 slots: 100 + 50 * 14 = 800 and 400 + 14 = 414.
  EXPECT_EQ(g.ChestSlots[14], (std::array<std::int32_t, 2>{800, 414}));
  EXPECT_EQ(g.ChestSeatEnds[3], (std::array<std::int32_t, 2>{900, 300}));
  EXPECT_EQ(g.ChestTiming, (std::array<std::int16_t, 2>{50, 10}));
  EXPECT_EQ(g.ChestOpenSize, (std::array<std::int32_t, 2>{60, 50}));

  // Chests 0 to 14 are loaded at the start but stay hidden and disabled until a reward shows them.
  EXPECT_EQ(p.m().ImgProp.UBound(), 14);
  for (rt::Image* img : p.m().ImgProp.all()) EXPECT_FALSE(img->Visible || img->Enabled) << img->Index;
}

TEST(InitGameDll, ScaleModeAndChestsDecideTheState) {
  itemstest::PluginTable p;
  // Two independent changes are tested at once: the smaller scale turns argument 13 from 1 into 2,
  // and a plug-in without chests gives state 1 instead of 2.
  p.c.win.ScaleY = 0.78125f;
  p.plugin->chestsInUse = false;
  ASSERT_TRUE(InitGameDll(p.c));
  EXPECT_EQ(p.c.items.PropState, 1);
  EXPECT_EQ(std::get<std::int32_t>(p.plugin->argsOf("Initdll")[0][13]), 2);
}

TEST(InitGameDll, WithoutThePluginOrAwayFromTheTableItIsNotUsed) {
  // Each pass lacks one condition: first the table is there but the class is not registered, then
  // the class is registered but the client is not at the table.
  for (bool registered : {false, true}) {
    TestClient t;
    t.c.table.AtTable = registered ? 0 : -1;
    auto plugin = std::make_shared<itemstest::TestMuxari>();
    if (registered) t.c.rt.plugins.registerClass(kItemPluginId, [&] { return plugin; });
    EXPECT_FALSE(InitGameDll(t.c));
    // State -1 marks a plug-in that is not used, unlike the 0 left by a refusal or a shutdown.
    EXPECT_EQ(t.c.items.PropState, -1);
    EXPECT_EQ(t.c.items.PropObject, nullptr);
    EXPECT_TRUE(t.main().Bank.Visible) << "the warehouse button is shown all the same";
    EXPECT_TRUE(plugin->calls.empty());
  }
}

TEST(InitGameDll, ARefusalForgetsTheObjectAndTheNextProfileTriesAgain) {
  PluginTable p;
  p.plugin->initAnswer = false;
  EXPECT_FALSE(InitGameDll(p.c));
  // State 0 leaves the way open for another start, which the second InitGameDll call makes use of.
  EXPECT_EQ(p.c.items.PropState, 0);
  EXPECT_EQ(p.c.items.PropObject, nullptr);
  EXPECT_EQ(p.c.link.PropPollOn, 0);
  p.plugin->initAnswer = true;
  EXPECT_TRUE(InitGameDll(p.c));
  // The refused object was dropped, so the second start had to create a new one.
  EXPECT_EQ(p.created, 2);
}

TEST(InitGameDll, AFailingCallEndsTheStartWithTheStateItHasThen) {
  PluginTable p;
  p.plugin->onCall = [](const std::string& m) {
    if (m == "GetBaoInfo") throw rt::PluginError("broken");
  };
  // The plug-in's exception does not leave InitGameDll; it comes out as false, with polling
  // switched off.
  EXPECT_FALSE(InitGameDll(p.c));
  EXPECT_EQ(p.c.items.PropState, -1);
  EXPECT_EQ(p.c.link.PropPollOn, 0);
}

TEST(ClearPropShow, ClearsOncePerHand) {
  PluginTable p;
  ASSERT_TRUE(InitGameDll(p.c));
  MainForm& m = p.m();
  m.ImgProp(3).Visible = true;
  m.LbProp.Visible = true;
  m.LbProp.Caption = "x";
  p.c.items.PropScore.gold[2] = 5;
  p.c.items.PropScore.lines[1] = "a|b";
  ClearPropShow(p.c);
  // The second call finds ChestDisplayCleared set by the first and does nothing, so InitShowNext
  // is counted once.
  ClearPropShow(p.c);
  EXPECT_EQ(p.plugin->count("InitShowNext"), 1);
  EXPECT_EQ(std::get<bool>(p.plugin->argsOf("InitShowNext")[0][0]), true);
  EXPECT_FALSE(m.ImgProp(3).Visible);
  EXPECT_FALSE(m.LbProp.Visible);
  EXPECT_EQ(m.LbProp.Caption, "");
  EXPECT_EQ(p.c.items.PropScore.gold[2], 0);
  EXPECT_EQ(p.c.items.PropScore.lines[1], "");
  // Resetting the flag is what allows the next clearing; without it the call below would be
  // ignored.
  p.c.items.ChestDisplayCleared = 0;  // the next hand
  ClearPropShow(p.c);
  EXPECT_EQ(p.plugin->count("InitShowNext"), 2);
}

TEST(ExitGameDll, ShutsDownAndKeepsTheObjectForALaterStart) {
  PluginTable p;
  ASSERT_TRUE(InitGameDll(p.c));
  MainForm& m = p.m();
  // The timer, flags and label are put into a busy state by hand, so that each reset checked below
  // is really the work of ExitGameDll.
  m.TimerProp.setEnabled(true);
  p.c.items.ChestCountdownOn = -1;
  p.c.items.ChestAnimOn = -1;
  m.LbProp.Visible = true;
  m.LbProp.Caption = "label";
  ExitGameDll(p.c, 1);
  ASSERT_EQ(p.plugin->count("InitExit"), 1);
  EXPECT_EQ(std::get<std::int32_t>(p.plugin->argsOf("InitExit")[0][0]), 1);
  EXPECT_EQ(p.c.items.PropState, 0);
  EXPECT_EQ(p.c.link.PropPollOn, 0);
  EXPECT_FALSE(m.TimerProp.enabled());
  // The OR is zero only if both flags are zero.
  EXPECT_EQ(p.c.items.ChestCountdownOn | p.c.items.ChestAnimOn, 0);
  // Elements 1 to 14 are unloaded while element 0 stays in the array, hidden and disabled.
  EXPECT_EQ(m.ImgProp.UBound(), 0);
  EXPECT_FALSE(m.ImgProp(0).Visible || m.ImgProp(0).Enabled);
  EXPECT_FALSE(m.LbProp.Visible);
  EXPECT_EQ(m.LbProp.Caption, "");
  // A shutdown keeps the object, whereas a refused start drops it.
  ASSERT_NE(p.c.items.PropObject, nullptr);

  ExitGameDll(p.c, 0);
  EXPECT_EQ(p.plugin->count("InitExit"), 1) << "nothing to shut down twice";
  ASSERT_TRUE(InitGameDll(p.c));
  EXPECT_EQ(p.created, 1) << "the same object is started again";
  EXPECT_EQ(p.plugin->count("Initdll"), 2);
  EXPECT_EQ(m.ImgProp.UBound(), 14);
}

TEST(ExitGameDll, APluginFailingItsShutDownIsShutDownAllTheSame) {
  PluginTable p;
  ASSERT_TRUE(InitGameDll(p.c));
  // The hook throws only for InitExit, so the start above is not affected and the clean-up has to
  // go on past the failed call.
  p.plugin->onCall = [](const std::string& m) {
    if (m == "InitExit") throw rt::PluginError("broken");
  };
  EXPECT_NO_THROW(ExitGameDll(p.c, 0));
  EXPECT_EQ(p.c.items.PropState, 0);
  EXPECT_EQ(p.m().ImgProp.UBound(), 0);
}

TEST(ItemButtons, TheWarehouseOpensOnlyWithThePluginLoaded) {
  PluginTable p;
  MainForm& m = p.m();
  // The button is shown by hand because InitGameDll, which normally shows it, has not run yet.
  m.Bank.Visible = true;
  p.c.rt.input.click(m.Bank);
  EXPECT_EQ(p.plugin->count("setbankstate"), 0);
  ASSERT_TRUE(InitGameDll(p.c));
  p.c.rt.input.click(m.Bank);
  ASSERT_EQ(p.plugin->count("setbankstate"), 1);
  EXPECT_EQ(std::get<std::int32_t>(p.plugin->argsOf("setbankstate")[0][0]), 0);

  Bank_MouseMove(p.c);
  EXPECT_EQ(m.Bank.picture().id(), 451);
  EXPECT_EQ(p.c.win.BankHoverShown, -1);
  m.Bank.clearPicture();
  // BankHoverShown is still -1 from the first move, so the cleared picture is not set again.
  Bank_MouseMove(p.c);
  EXPECT_TRUE(m.Bank.picture().empty()) << "shown once until the surface puts the normal picture back";
}

TEST(ItemButtons, AChestClickWithoutThePickRemovesTheChests) {
  PluginTable p;
  p.plugin->chestsInUse = false;
  ASSERT_TRUE(InitGameDll(p.c));
  p.m().ImgProp(0).Visible = p.m().ImgProp(0).Enabled = true;
  // The handler is called directly with the plug-in in state 1, where no pick exists; it unloads
  // the chests instead of opening one.
  ImgProp_Click(p.c, 0);
  EXPECT_EQ(p.m().ImgProp.UBound(), 0);
  EXPECT_FALSE(p.m().ImgProp(0).Visible || p.m().ImgProp(0).Enabled);
}

}  // namespace

namespace {

// The own profile packet starts the plug-in and hands it the player, all by late-bound calls.
TEST(PluginFromProfile, TheOwnProfileStartsThePluginAndGivesItThePlayer) {
  itemstest::PluginTable p;
  p.c.win.PropSwitch = 1;
  Packet272& packet = p.c.link.Packet;
  packet = {};
  // Bytes 3 and 6 repeat the command and seat set in the record below; the nickname starts at byte
  // 16 and the account at byte 168.
  packet[3] = 20;
  packet[6] = 15;
  for (std::size_t i = 0; i < 3; ++i) packet[16 + i] = static_cast<std::uint8_t>("Bob"[i]);
  for (std::size_t i = 0; i < 5; ++i) packet[168 + i] = static_cast<std::uint8_t>("alice"[i]);
  // Byte 97 counts in units of 256, so 0x10 gives 16 * 256 = 4096.
  packet[97] = 0x10;  // 4096 coins
  CommandRecord rec;
  rec.Cmd = 20;
  rec.Seat = 15;
  OnPlayerProfile(p.c, rec);
  EXPECT_EQ(p.c.items.PropState, 2);
  auto users = p.plugin->argsOf("SetUserinfo");
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(std::get<std::string>(users[0][0]), "Bob");
  EXPECT_EQ(std::get<std::string>(users[0][1]), "alice");
  EXPECT_EQ(std::get<std::int32_t>(users[0][3]), 0);
  auto states = p.plugin->argsOf("rec_state");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0], (rt::PluginArgs{std::int32_t{2}, true, std::int32_t{0}}));

  // A profile that switches items off for the table leaves the plug-in unused.
  itemstest::PluginTable off;
  off.c.win.PropSwitch = 1;
  off.c.link.Packet = packet;
  // The packet is otherwise the one that started the plug-in above, so this byte alone makes the
  // difference.
  off.c.link.Packet[255] = 1;
  OnPlayerProfile(off.c, rec);
  EXPECT_EQ(off.c.items.PropState, -1);
  // The check comes before creation: no object is made at all.
  EXPECT_EQ(off.created, 0);
}

}  // namespace

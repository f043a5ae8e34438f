/*
 * Operates the sound settings dialog and checks the switches, the button pictures, the sound
 * events and the calls to the plug-in. A click on a row takes effect at once and flips that row's
 * mark in OptionToggled. OK hides the dialog and clears the marks, while Cancel first switches
 * back the rows still marked. The dialog stays loaded when hidden, so its pictures carry over to
 * the next showing.
 */
#include <gtest/gtest.h>

#include "support/Packets.h"
#include "InputFixture.h"
#include "window/VosSetForm.h"

namespace {

struct SettingsTable : inputtest::Table {
  SettingsTable() {
    c.win.SoundPaths[1] = "/opt/common/music/bg.wav";
    t.v.sound.open();
    plugin = std::make_shared<linktest::RecordingPlugin>();
    c.items.PropObject = plugin;
    // With state 0 the plug-in is not told about switches; 1 makes it record them.
    c.items.PropState = 1;
  }
  VosSetForm& dlg() { return c.VosSet(); }
  void toggle(int row) { t.v.rt.input.click(dlg().Command2(row)); }
  void ok() { t.v.rt.input.click(dlg().Command1(0)); }
  void cancel() { t.v.rt.input.click(dlg().Command1(1)); }
  int pictureOf(int row) { return dlg().Command2(row).Picture.id(); }
  // The sound events since the last call, as "what path loop value".
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    // A stop has no path, so it reads "stop  0" with two spaces.
    for (const auto& e : t.v.sound.events) out.push_back(e.what + " " + e.path + (e.loop ? " loop " : " ") + std::to_string(e.value));
    t.v.sound.events.clear();
    return out;
  }
  std::shared_ptr<linktest::RecordingPlugin> plugin;
};

// The names run against the switch state: a row shows 134 while its switch is on and 135 while it
// is off. The dialect row keeps 137 either way.
constexpr int kSwitchOffPicture = 134, kSwitchOnPicture = 135, kDialectPicture = 137;

TEST(SoundSettings, TheDialogLoadsWithEverySwitchOnAndItsButtonsInPlace) {
  SettingsTable tb;
  VosSetForm& d = tb.dlg();
  EXPECT_EQ(d.Caption, "音效设置");
  EXPECT_EQ(d.Opacity, 200);
  for (int i = 0; i <= 3; ++i) {
    rt::CommandButton& b = d.Command2(i);
    EXPECT_TRUE(b.Visible);
    EXPECT_DOUBLE_EQ(b.Width, 65);
    EXPECT_DOUBLE_EQ(b.Height, 30);
    EXPECT_DOUBLE_EQ(b.Top, d.Image1(i).Top + 3);
    EXPECT_DOUBLE_EQ(b.Left, d.Image1(i).Left + d.Image1(i).Width + 20);
    EXPECT_EQ(b.Picture.id(), i == 3 ? kDialectPicture : kSwitchOffPicture);
  }
  EXPECT_EQ(d.Command1(0).Picture.id(), 130);
  EXPECT_EQ(d.Command1(1).Picture.id(), 132);
  EXPECT_DOUBLE_EQ(d.Command1(0).Left, 28);
  EXPECT_DOUBLE_EQ(d.Command1(0).Top, 264);
  // 28 + 1.4 * 65 = 119, which leaves a gap of 0.4 of a 65-wide button between the two.
  EXPECT_DOUBLE_EQ(d.Command1(1).Left, 28 + 1.4 * 65);
  EXPECT_DOUBLE_EQ(d.Command1(1).Top, 264);
}

TEST(SoundSettings, MusicOffThenOnRestartsTheLoopAtFullVolumeEvenWithEffectsOff) {
  SettingsTable tb;
  // Effects are off from the start, which shows that the music switch does not depend on them.
  tb.c.win.SoundOn = 0;
  tb.dlg();
  tb.sounds();
  tb.toggle(0);
  EXPECT_EQ(tb.c.win.MusicOn, 0);
  EXPECT_EQ(tb.pictureOf(0), kSwitchOnPicture);
  EXPECT_EQ(tb.sounds(), (std::vector<std::string>{"stop  0"}));
  tb.t.loop().runForMs(600);  // two clicks, not a double click
  tb.toggle(0);
  EXPECT_EQ(tb.c.win.MusicOn, -1);
  EXPECT_EQ(tb.pictureOf(0), kSwitchOffPicture);
  // The restart stops the music before it starts the loop, so two loops cannot play over each
  // other.
  EXPECT_EQ(tb.sounds(), (std::vector<std::string>{"stop  0", "effect /opt/common/music/bg.wav loop 0", "volume /opt/common/music/bg.wav 0"}));
}

TEST(SoundSettings, TheOtherRowsSwitchAndTellThePlugIn) {
  SettingsTable tb;
  tb.toggle(1);
  EXPECT_EQ(tb.c.win.SecondSoundSwitch, 0);
  EXPECT_EQ(tb.pictureOf(1), kSwitchOnPicture);
  tb.toggle(2);
  EXPECT_EQ(tb.c.win.SoundOn, 0);
  EXPECT_EQ(tb.pictureOf(2), kSwitchOnPicture);
  // Only row 2 reaches the plug-in, although row 1 was switched before it.
  EXPECT_EQ(tb.plugin->states, (std::vector<std::pair<int, bool>>{{1, false}}));
  tb.toggle(3);
  EXPECT_EQ(tb.pictureOf(3), kDialectPicture);
  // Row 0 was not touched; rows 1 to 3 were each clicked once and are marked with -1.
  EXPECT_EQ(tb.dlg().OptionToggled, (std::array<std::int16_t, 4>{0, -1, -1, -1}));
  tb.ok();
  EXPECT_FALSE(tb.dlg().Visible);
  EXPECT_EQ(tb.dlg().OptionToggled, (std::array<std::int16_t, 4>{}));
  // OK keeps the switches.
  EXPECT_EQ(tb.c.win.SoundOn, 0);
  EXPECT_EQ(tb.c.win.SecondSoundSwitch, 0);
}

TEST(SoundSettings, CancelUndoesTheRowsSwitchedAnOddNumberOfTimes) {
  SettingsTable tb;
  // A value other than 27, so that the check at the end can tell the dialect was written.
  for (PlayerInfoRecord& p : tb.c.table.PlayerInfos) p.VoiceDialect = "05";
  tb.dlg().Show();
  tb.dlg().Command2_Click(2);
  // Two clicks cancel out: the mark of row 1 is back at 0 and Cancel leaves that switch alone.
  tb.dlg().Command2_Click(1);
  tb.dlg().Command2_Click(1);
  tb.dlg().Command2_Click(0);
  tb.dlg().Command2_Click(3);
  // Drops the stop from switching the music off, so that the list below holds only what Cancel
  // causes.
  tb.sounds();
  tb.cancel();
  EXPECT_FALSE(tb.dlg().Visible);
  EXPECT_EQ(tb.c.win.SoundOn, -1);
  EXPECT_EQ(tb.pictureOf(2), kSwitchOffPicture);
  EXPECT_EQ(tb.plugin->states, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}}));
  EXPECT_EQ(tb.c.win.SecondSoundSwitch, -1);
  EXPECT_EQ(tb.c.win.MusicOn, -1);
  EXPECT_EQ(tb.sounds(), (std::vector<std::string>{"stop  0", "effect /opt/common/music/bg.wav loop 0", "volume /opt/common/music/bg.wav 0"}));
  for (const PlayerInfoRecord& p : tb.c.table.PlayerInfos) EXPECT_EQ(p.VoiceDialect, "27");
  EXPECT_EQ(tb.dlg().OptionToggled, (std::array<std::int16_t, 4>{}));
}

TEST(SoundSettings, CancelWithoutSwitchesOnlySetsTheDialect) {
  SettingsTable tb;
  tb.c.items.PropState = 0;
  tb.dlg().Show();
  tb.sounds();
  tb.cancel();
  EXPECT_TRUE(tb.sounds().empty());
  EXPECT_EQ(tb.c.win.SoundOn, -1);
  EXPECT_EQ(tb.c.win.MusicOn, -1);
  EXPECT_TRUE(tb.plugin->states.empty());
  // The dialect is set even though its row was never clicked, so this write does not depend on the
  // marks.
  for (const PlayerInfoRecord& p : tb.c.table.PlayerInfos) EXPECT_EQ(p.VoiceDialect, "27");
  // The dialog stays loaded and shows its pictures as it last set them.
  tb.dlg().Command2_Click(2);
  tb.ok();
  tb.dlg().Show();
  EXPECT_EQ(tb.pictureOf(2), kSwitchOnPicture);
}

}  // namespace

// Sound effects, music and voices on the recorded sound device.
#include <gtest/gtest.h>

#include "support/TestClient.h"
#include "sound/Sound.h"

namespace {

// Device events are recorded by the virtual runtime, so the tests read back what reached the
// device and hear nothing.
struct SoundLogicTest : ::testing::Test {
  SoundLogicTest() {
    // The folder must be set before InitSoundPaths, which builds the paths from it.
    t.v.services.folder = "/opt/games/dwrx";
    InitSoundPaths(t.c);
  }
  TestClient t;
  rt::VirtualSound& sound() { return t.v.sound; }
};

TEST_F(SoundLogicTest, PathsLieInTheCommonFolderBesideTheProgramsFolder) {
  const char* names[] = {"majiang", "dapai", "qupai", "xipai", "zhise", "tishi"};
  // SoundPaths is filled from index 1 while names starts at 0, so SoundPaths[5] ends in zhise.wav.
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(t.c.win.SoundPaths[i], std::string("/opt/games/dwrx/../common/music/") + names[i - 1] + ".wav");
  EXPECT_EQ(t.c.win.VoiceFolder, "/opt/games/dwrx/../common/dwrx/");
}

TEST_F(SoundLogicTest, WithoutADeviceTheGameSoundsAreSwitchedOff) {
  sound().hasDevice = false;
  InitSound(t.c);
  EXPECT_EQ(t.c.win.SoundOn, 0);
  PlaySound(t.c, t.c.win.SoundPaths[2], 0);  // no crash, nothing plays
  EXPECT_TRUE(sound().effectPaths().empty());
}

// The real device opens only once the loop runs: found missing then, it switches them off too.
TEST_F(SoundLogicTest, ADeviceFoundMissingLaterSwitchesTheGameSoundsOff) {
  InitSound(t.c);
  // On is -1 and off is 0, so compare with these values and not with 1.
  EXPECT_EQ(t.c.win.SoundOn, -1);
  sound().loseDevice();
  EXPECT_EQ(t.c.win.SoundOn, 0);
}

TEST_F(SoundLogicTest, WithoutTheFilesNothingPlaysAndSoundStaysOn) {
  InitSound(t.c);
  // The device itself is present here; a missing file must not switch the sound off as a missing
  // device does.
  sound().allFilesMissing = true;
  PlaySound(t.c, t.c.win.SoundPaths[1], -1);
  SetSoundVolume(t.c, 3000);
  PlayVoice(t.c, t.c.win.VoiceFolder + "v27011a1.wav", 1);
  EXPECT_EQ(t.c.win.SoundOn, -1);
  EXPECT_TRUE(sound().effectPaths().empty());
  EXPECT_EQ(sound().effectPlaying, "");
}

TEST_F(SoundLogicTest, ANewEffectCutsTheOneBeforeAndTheLoopIsGoneForGood) {
  InitSound(t.c);
  PlaySound(t.c, t.c.win.SoundPaths[1], -1);
  SetSoundVolume(t.c, 3000);
  PlaySound(t.c, t.c.win.SoundPaths[5], 0);
  EXPECT_EQ(sound().effectPlaying, t.c.win.SoundPaths[5]);
  std::vector<std::string> what;
  for (const auto& e : sound().events) what.push_back(e.what);
  // PlaySound stops the channel before it starts an effect, even when nothing was playing, hence
  // the leading "stop".
  EXPECT_EQ(what, (std::vector<std::string>{"stop", "effect", "volume", "stop", "effect"}));
  EXPECT_TRUE(sound().events[1].loop);
  // The device receives the level minus 3000, so 3000 arrives as 0, the loudest setting.
  EXPECT_EQ(sound().events[2].value, 0);
  EXPECT_FALSE(sound().events[4].loop);
  StopSound(t.c);
  EXPECT_EQ(sound().effectPlaying, "");
}

TEST_F(SoundLogicTest, VolumesOutsideTheRangeChangeNothing) {
  InitSound(t.c);
  PlaySound(t.c, t.c.win.SoundPaths[2], 0);
  // Levels run from 0 to 3000. These three fall outside and must leave no volume event, while 0
  // and 2000 below arrive as -3000 and -1000.
  for (int level : {3001, -1, 100000}) SetSoundVolume(t.c, level);
  SetSoundVolume(t.c, 0);
  SetSoundVolume(t.c, 2000);
  std::vector<int> volumes;
  for (const auto& e : sound().events)
    if (e.what == "volume") volumes.push_back(e.value);
  EXPECT_EQ(volumes, (std::vector<int>{-3000, -1000}));
}

TEST_F(SoundLogicTest, VoicesPlayOnTheirSeatsChannelOnly) {
  InitSound(t.c);
  // Seats 4 and -1 have no channel, so their voices are dropped and just 0 and 3 are recorded.
  for (int seat : {0, 3, 4, -1}) PlayVoice(t.c, t.c.win.VoiceFolder + "v2701" + std::to_string(seat) + ".wav", seat);
  std::vector<int> channels;
  for (const auto& e : sound().events)
    if (e.what == "voice") channels.push_back(e.value);
  EXPECT_EQ(channels, (std::vector<int>{0, 3}));
  EXPECT_EQ(sound().effectPlaying, "");  // the effect channel is untouched
}

}  // namespace

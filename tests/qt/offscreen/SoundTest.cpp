// Sound through SDL2_mixer, with SDL's disk driver writing what it plays into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "runtime/qt/SdlSound.h"

namespace {

namespace fs = std::filesystem;

// 44.1 kHz 16-bit stereo, the device's own format: the mixer passes the samples unchanged.
std::string wav(const std::vector<std::int16_t>& mono) {
  std::string pcm;
  for (std::int16_t s : mono)
    for (int ch = 0; ch < 2; ++ch) {
      pcm.push_back(static_cast<char>(s & 255));
      pcm.push_back(static_cast<char>((s >> 8) & 255));
    }
  auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  };
  auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
  std::string out = "RIFF" + u32(36 + static_cast<std::uint32_t>(pcm.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(2) +
                    u32(44100) + u32(44100 * 4) + u16(4) + u16(16) + "data" + u32(static_cast<std::uint32_t>(pcm.size()));
  return out + pcm;
}

// Samples that never repeat a run of frames: each window of them is found only where it played.
std::vector<std::int16_t> pattern(int frames, std::uint32_t seed) {
  std::vector<std::int16_t> v(static_cast<std::size_t>(frames));
  for (auto& s : v) {
    seed = seed * 1664525u + 1013904223u;
    s = static_cast<std::int16_t>((seed >> 16) & 0x3FFF) + 1000;
  }
  return v;
}

// The bytes of frames [from, from + n) as the device writes them.
std::string framesOf(const std::vector<std::int16_t>& mono, int from, int n) {
  return wav(std::vector<std::int16_t>(mono.begin() + from, mono.begin() + from + n)).substr(44);
}

struct SoundTest : ::testing::Test {
  SoundTest() {
    dir = fs::temp_directory_path() / ("dwrx-sound-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    out = (dir / "out.raw").string();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  }
  ~SoundTest() override {
    sound.close();
    fs::remove_all(dir);
  }
  std::string write(const std::string& name, const std::vector<std::int16_t>& mono) {
    std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << wav(mono);
    return path;
  }
  std::string played() {
    sound.close();
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  fs::path dir;
  std::string out;
  rtqt::SdlSound sound;
};

TEST_F(SoundTest, TheBytesOfAnEffectArriveInTheOutput) {
  auto a = pattern(44100 / 4, 1);
  std::string path = write("dapai.wav", a);
  ASSERT_TRUE(sound.open());
  ASSERT_TRUE(sound.playEffect(path, false));
  EXPECT_TRUE(sound.setEffectVolume(0));
  wait(600);
  std::string bytes = played();
  EXPECT_NE(bytes.find(framesOf(a, 0, 256)), std::string::npos);
  EXPECT_NE(bytes.find(framesOf(a, 44100 / 4 - 256, 256)), std::string::npos);  // played to its end
}

TEST_F(SoundTest, ASecondSoundStopsTheFirst) {
  auto a = pattern(44100 * 2, 2);    // 2 s
  auto b = pattern(44100 / 5, 3);   // 0.2 s
  std::string pa = write("majiang.wav", a), pb = write("zhise.wav", b);
  ASSERT_TRUE(sound.open());
  ASSERT_TRUE(sound.playEffect(pa, true));
  wait(300);
  ASSERT_TRUE(sound.playEffect(pb, false));
  wait(600);
  std::string bytes = played();
  std::size_t aStart = bytes.find(framesOf(a, 0, 256));
  std::size_t bStart = bytes.find(framesOf(b, 0, 256));
  ASSERT_NE(aStart, std::string::npos);
  ASSERT_NE(bStart, std::string::npos);
  EXPECT_LT(aStart, bStart);
  EXPECT_NE(bytes.find(framesOf(b, 44100 / 5 - 256, 256)), std::string::npos);
  // Nothing of the first sound after the second began: its later part never played.
  EXPECT_EQ(bytes.find(framesOf(a, 44100, 256)), std::string::npos);
  EXPECT_EQ(bytes.find(framesOf(a, 44100 * 2 - 256, 256)), std::string::npos);
}

TEST_F(SoundTest, VoiceChannelsPlayBesideTheEffectAndAMissingFileIsSilence) {
  auto v = pattern(44100 / 10, 4);
  std::string pv = write("v27011a1.wav", v);
  ASSERT_TRUE(sound.open());
  EXPECT_FALSE(sound.playEffect((dir / "none.wav").string(), false));
  EXPECT_FALSE(sound.setEffectVolume(0));  // nothing loaded
  EXPECT_FALSE(sound.playVoice(4, pv, 0));
  EXPECT_TRUE(sound.playVoice(2, pv, 0));
  wait(300);
  EXPECT_NE(played().find(framesOf(v, 0, 256)), std::string::npos);
}

TEST_F(SoundTest, FilesAreFoundWhateverTheCaseOfTheirNameAndSeparators) {
  std::string real = write("MaJiang.WAV", pattern(10, 5));
  std::string asked = dir.string() + "\\majiang.wav";
  EXPECT_EQ(rtqt::SdlSound::findFile(asked), real);
  EXPECT_EQ(rtqt::SdlSound::findFile(dir.string() + "/../" + dir.filename().string() + "/majiang.wav"),
            (dir / ".." / dir.filename() / "MaJiang.WAV").string());
  EXPECT_EQ(rtqt::SdlSound::findFile(dir.string() + "/nothing.wav"), "");
}

TEST_F(SoundTest, WithoutADeviceNothingPlaysAndNothingCrashes) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string path = write("dapai.wav", pattern(100, 6));
  EXPECT_FALSE(sound.open());
  EXPECT_FALSE(sound.playEffect(path, false));
  EXPECT_FALSE(sound.setEffectVolume(0));
  EXPECT_FALSE(sound.playVoice(0, path, -800));
  sound.stopEffect();
  sound.stopVoice(0);
}

TEST(SoundVolumeTest, HundredthsOfADecibelBecomeMixerVolumes) {
  EXPECT_EQ(rtqt::SdlSound::mixVolume(0), 128);
  EXPECT_EQ(rtqt::SdlSound::mixVolume(-600), 64);   // -6 dB: about half
  EXPECT_EQ(rtqt::SdlSound::mixVolume(-800), 51);
  EXPECT_EQ(rtqt::SdlSound::mixVolume(-3000), 4);
}

}  // namespace

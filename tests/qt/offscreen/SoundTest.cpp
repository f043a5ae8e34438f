// Sound through SDL2_mixer, with SDL's disk driver writing what it plays into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QElapsedTimer>
#include <QTest>

#include "runtime/qt/SdlSound.h"
#include "support/QtTestApp.h"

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

// The audio threads of this process (SDL names them SDLAudio...).
int audioThreads() {
  int n = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name.rfind("SDLAudio", 0) == 0) ++n;
  }
  return n;
}

struct SoundTest : ::testing::Test {
  SoundTest() {
    qttest::app();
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
  // The device opens once the loop runs.
  void start() {
    ASSERT_TRUE(sound.open());
    wait(0);
    ASSERT_TRUE(sound.deviceOpen());
  }
  static void wait(int ms) {
    QCoreApplication::processEvents();
    QTest::qWait(ms);
  }
  // Waits until the device closes; the milliseconds it took, or -1 when it stayed open.
  int waitForClose(int ms) {
    QElapsedTimer t;
    t.start();
    while (sound.deviceOpen() && t.elapsed() < ms) QTest::qWait(20);
    return sound.deviceOpen() ? -1 : static_cast<int>(t.elapsed());
  }

  fs::path dir;
  std::string out;
  rtqt::SdlSound sound;
};

TEST_F(SoundTest, TheBytesOfAnEffectArriveInTheOutput) {
  auto a = pattern(44100 / 4, 1);
  std::string path = write("dapai.wav", a);
  start();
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
  start();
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
  start();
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
  int toldMissing = 0;
  sound.noDevice = [&] { ++toldMissing; };
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(sound.open());  // not known before the loop runs
  wait(0);
  EXPECT_EQ(toldMissing, 1);
  EXPECT_FALSE(sound.deviceOpen());
  EXPECT_FALSE(sound.open());
  EXPECT_FALSE(sound.playEffect(path, false));
  EXPECT_FALSE(sound.setEffectVolume(0));
  EXPECT_FALSE(sound.playVoice(0, path, -800));
  sound.stopEffect();
  sound.stopVoice(0);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("dwrx: no sound device ("), std::string::npos) << said;
  EXPECT_EQ(said.find("no sound device"), said.rfind("no sound device")) << said;  // once
}

// What the program asks before its loop runs (the music at the start) waits for the device,
// which opens only then, and plays in order: the volume set after the music applies to it.
TEST_F(SoundTest, RequestsBeforeTheLoopRunsPlayOnceItDoes) {
  auto a = pattern(44100 / 5, 7);
  std::string path = write("majiang.wav", a);
  ASSERT_TRUE(sound.open());
  EXPECT_TRUE(sound.playEffect(path, false));
  EXPECT_TRUE(sound.setEffectVolume(0));
  EXPECT_FALSE(sound.deviceOpen());
  EXPECT_EQ(audioThreads(), 0);
  wait(0);
  EXPECT_TRUE(sound.deviceOpen());
  wait(500);
  std::string bytes = played();
  EXPECT_NE(bytes.find(framesOf(a, 0, 256)), std::string::npos);
  EXPECT_NE(bytes.find(framesOf(a, 44100 / 5 - 256, 256)), std::string::npos);
}

// A silent table has no audio thread: the device closes a quiet while after the last sound
// (checked every half second), and the next sound opens it again and plays from its first frame, at once.
TEST_F(SoundTest, AQuietDeviceClosesAndTheNextSoundOpensItAgain) {
  auto a = pattern(44100 / 5, 8), b = pattern(44100 / 4, 9);
  std::string pa = write("dapai.wav", a), pb = write("qupai.wav", b);
  start();
  ASSERT_TRUE(sound.playEffect(pa, false));
  QElapsedTimer since;
  since.start();
  wait(50);  // the thread names itself once it runs
  EXPECT_GE(audioThreads(), 1);
  ASSERT_GE(waitForClose(rtqt::SdlSound::kQuietMs + 3000), 0) << "the device stayed open";
  EXPECT_GE(since.elapsed(), rtqt::SdlSound::kQuietMs);
  EXPECT_EQ(audioThreads(), 0);
  ASSERT_TRUE(sound.playEffect(pb, false));
  EXPECT_TRUE(sound.deviceOpen());
  wait(500);
  std::string bytes = played();  // the output of the second opening
  std::size_t bStart = bytes.find(framesOf(b, 0, 256));
  ASSERT_NE(bStart, std::string::npos);
  // Within the device's first few buffers of 1024 frames (23 ms each): not noticeably late.
  EXPECT_LT(bStart, 4u * 4096) << "the sound began " << bStart / 4 << " frames late";
  EXPECT_NE(bytes.find(framesOf(b, 44100 / 4 - 256, 256)), std::string::npos);
}

// Sounds in a row keep the device open and each plays whole: a voice on each channel, one
// after another, then after a pause shorter than the quiet while an effect.
TEST_F(SoundTest, SoundsInARowEachPlayWhole) {
  std::vector<std::vector<std::int16_t>> v;
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) {
    v.push_back(pattern(44100 / 10, 20 + static_cast<std::uint32_t>(i)));
    paths.push_back(write("s" + std::to_string(i) + ".wav", v.back()));
  }
  start();
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(sound.playVoice(i, paths[static_cast<std::size_t>(i)], 0));
    wait(150);
  }
  wait(600);
  EXPECT_TRUE(sound.deviceOpen());
  ASSERT_TRUE(sound.playEffect(paths[4], false));
  wait(300);
  std::string bytes = played();  // all of it from one opening
  for (int i = 0; i < 5; ++i) {
    const auto& s = v[static_cast<std::size_t>(i)];
    std::size_t from = bytes.find(framesOf(s, 0, 256));
    ASSERT_NE(from, std::string::npos) << "sound " << i;
    EXPECT_NE(bytes.find(framesOf(s, 44100 / 10 - 256, 256), from), std::string::npos) << "sound " << i << " was cut";
  }
}

TEST(SoundVolumeTest, HundredthsOfADecibelBecomeMixerVolumes) {
  EXPECT_EQ(rtqt::SdlSound::mixVolume(0), 128);
  EXPECT_EQ(rtqt::SdlSound::mixVolume(-600), 64);   // -6 dB: about half
  EXPECT_EQ(rtqt::SdlSound::mixVolume(-800), 51);
  EXPECT_EQ(rtqt::SdlSound::mixVolume(-3000), 4);
}

}  // namespace

#pragma once
// The sound device on SDL2_mixer: mixer channel 0 is the effect channel (a new sound stops the
// one playing), channels 1 to 4 the voice channels. No device or no file means silence, said
// once on the error output (the device, or each folder where files were missing).
//
// The device is open only while sounds play: it opens for a sound and closes once nothing has
// played for a quiet while, so that a silent table runs no audio thread (the library feeds a
// paused device silence all the same). The first opening, which also loads the libraries, waits
// until the loop runs, after the table window shows; what is asked before then is kept and done
// then, in order.
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/Sound.h"

struct Mix_Chunk;

namespace rtqt {

struct SdlLibrary;

class SdlSound : public rt::SoundDevice {
 public:
  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // True unless the device has failed to open; the device itself opens later (see above).
  bool open() override;
  void close() override;
  bool playEffect(const std::string& path, bool loop) override;
  void stopEffect() override;
  bool setEffectVolume(int hundredthsDb) override;
  bool playVoice(int channel, const std::string& path, int hundredthsDb) override;
  void stopVoice(int channel) override;

  // Whether the device is open (its audio thread runs).
  bool deviceOpen() const { return deviceOpen_; }
  // How long the device stays open once nothing plays, in milliseconds: it is asked every
  // half second, so it closes between one and two seconds after the last sound ended.
  static constexpr int kQuietMs = 1500;
  // Mixer volume 0..128 for hundredths of a decibel (0 = full).
  static int mixVolume(int hundredthsDb);
  // The file itself, or the one whose name matches it but for case (files from a Windows
  // install keep their own spelling); backslashes count as separators.
  static std::string findFile(const std::string& path);

 private:
  bool usable() const { return opened_ && !noDevice_; }
  // Keeps a request while the first opening waits for the loop; false when it can run now.
  bool kept(std::function<void()> request);
  void openFirst();
  bool openDevice();
  void closeDevice();
  void closeWhenQuiet();
  // The file for a path, or empty (said once for its folder) when there is none.
  std::string locate(const std::string& path);
  Mix_Chunk* load(const std::string& file);
  void drop(int channel);
  void sayMissing(const std::string& path);

  std::unique_ptr<SdlLibrary> sdl_;
  bool opened_ = false;      // open() said yes and close() has not come
  bool firstDone_ = false;   // the first opening has been tried
  bool deviceOpen_ = false;
  bool noDevice_ = false;    // it failed to open (said once): silence from then on
  bool effectLoaded_ = false;
  std::set<std::string> saidFolders_;
  std::vector<std::function<void()>> waiting_;
  QTimer first_, quiet_;
  QElapsedTimer sinceSound_;
  // Index 0 the effect, 1..4 the voices.
  std::array<Mix_Chunk*, 1 + kVoiceChannels> chunks_{};
};

}  // namespace rtqt

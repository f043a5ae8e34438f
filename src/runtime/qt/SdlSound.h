#pragma once
// The sound device on SDL2_mixer: mixer channel 0 is the effect channel (a new sound stops the
// one playing), channels 1 to 4 the voice channels. No device or no file means silence, said
// once on the error output (the device, or each folder where files were missing).
#include <array>
#include <set>
#include <string>

#include "runtime/Sound.h"

struct Mix_Chunk;

namespace rtqt {

class SdlSound : public rt::SoundDevice {
 public:
  SdlSound() = default;
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool open() override;
  void close() override;
  bool playEffect(const std::string& path, bool loop) override;
  void stopEffect() override;
  bool setEffectVolume(int hundredthsDb) override;
  bool playVoice(int channel, const std::string& path, int hundredthsDb) override;
  void stopVoice(int channel) override;

  bool isOpen() const { return open_; }
  // Mixer volume 0..128 for hundredths of a decibel (0 = full).
  static int mixVolume(int hundredthsDb);
  // The file itself, or the one whose name matches it but for case (files from a Windows
  // install keep their own spelling); backslashes count as separators.
  static std::string findFile(const std::string& path);

 private:
  Mix_Chunk* load(const std::string& path);
  void drop(int channel);
  void sayMissing(const std::string& path);

  bool open_ = false;
  bool saidNoDevice_ = false;
  std::set<std::string> saidFolders_;
  // Index 0 the effect, 1..4 the voices.
  std::array<Mix_Chunk*, 1 + kVoiceChannels> chunks_{};
};

}  // namespace rtqt

#pragma once
// The sound device: one effect channel (a new sound stops the one playing), four voice
// channels, volumes in hundredths of a decibel (0 = full, -3000 = -30 dB).
#include <functional>
#include <string>
#include <vector>

namespace rt {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  static constexpr int kVoiceChannels = 4;

  // Opens the device; false when there is none. A device that opens only later (the real one
  // waits until the loop runs) calls noDevice when it proves missing then.
  virtual bool open() = 0;
  virtual void close() = 0;
  // Stops and drops the effect playing, then plays the WAV file once or looped. False when
  // the file cannot be loaded (the channel stays silent).
  virtual bool playEffect(const std::string& path, bool loop) = 0;
  virtual void stopEffect() = 0;
  // False when no effect is loaded.
  virtual bool setEffectVolume(int hundredthsDb) = 0;
  // Plays a WAV file on a voice channel 0..3 at a volume; false when it cannot be loaded.
  virtual bool playVoice(int channel, const std::string& path, int hundredthsDb) = 0;
  virtual void stopVoice(int channel) = 0;

  std::function<void()> noDevice;
};

// Recorded sound for the headless runtime: every request is kept in order.
class VirtualSound : public SoundDevice {
 public:
  struct Event {
    std::string what;  // "effect", "stop", "volume", "voice", "stopvoice"
    std::string path;
    bool loop = false;
    int value = 0;     // volume, or the voice channel
  };

  bool open() override { return opened = hasDevice; }
  void close() override { opened = false; }
  bool playEffect(const std::string& path, bool loop) override;
  void stopEffect() override;
  bool setEffectVolume(int hundredthsDb) override;
  bool playVoice(int channel, const std::string& path, int hundredthsDb) override;
  void stopVoice(int channel) override;

  // The device proves missing after open() said yes, as the real one may once the loop runs.
  void loseDevice() {
    opened = false;
    if (noDevice) noDevice();
  }
  // The paths of the effects played, in order.
  std::vector<std::string> effectPaths() const;

  bool hasDevice = true;
  bool opened = false;
  // A file counts as loadable unless listed here (or every file fails when allFilesMissing).
  std::vector<std::string> missing;
  bool allFilesMissing = false;
  std::string effectPlaying;  // empty when silent
  std::vector<Event> events;

 private:
  bool loadable(const std::string& path) const;
};

}  // namespace rt

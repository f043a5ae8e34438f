/*
 * Passes the client's sound requests to the runtime's sound service and fills the file paths kept
 * in the window state. Effects share one channel, so starting one replaces the last, while voices
 * go out on a channel chosen by seat. A missing device clears SoundOn, but the play functions here
 * do not test that switch.
 */
#include "sound/Sound.h"

#include "state/Client.h"

namespace {

// Entry 0 is a filler, so that an index here equals the index in SoundPaths.
const char* const kSoundFiles[7] = {"",          "majiang.wav", "dapai.wav", "qupai.wav",
                                    "xipai.wav", "zhise.wav",   "tishi.wav"};
constexpr int kVoiceVolume = -800;

}  // namespace

void InitSoundPaths(Client& c) {
  std::string folder = c.rt.services.programFolder();
  for (int i = 1; i <= 6; ++i) c.win.SoundPaths[i] = folder + "/../common/music/" + kSoundFiles[i];
  c.win.VoiceFolder = folder + "/../common/dwrx/";
}

void InitSound(Client& c) {
  // Set before open, so the handler is in place from the first attempt. It holds the Client by
  // reference and must not be called after the Client is gone.
  c.rt.sound.noDevice = [&c] { c.win.SoundOn = 0; };
  if (!c.rt.sound.open()) c.win.SoundOn = 0;
}

void PlaySound(Client& c, const std::string& path, std::int16_t loopFlag, std::int16_t) {
  // The sound playing is stopped and dropped first; then the new one is loaded and played.
  c.rt.sound.stopEffect();
  c.rt.sound.playEffect(path, loopFlag != 0);
}

void StopSound(Client& c) { c.rt.sound.stopEffect(); }

void SetSoundVolume(Client& c, std::int32_t level) {
  // A level outside the range is dropped, not clamped, and leaves the volume as it was.
  if (level < 0 || level > 3000) return;
  // For example, 3000 gives 0 and 2200 gives -800.
  c.rt.sound.setEffectVolume(level - 3000);
}

void PlayVoice(Client& c, const std::string& path, int seat) {
  if (seat < 0 || seat > 3) return;
  c.rt.sound.playVoice(seat, path, kVoiceVolume);
}

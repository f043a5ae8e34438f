#pragma once
// Sound effects, music and voices: the paths of the common sound files, the sound device, the
// one effect channel shared by the background loop, the effects and the action voices, and a
// voice channel per seat for the quick-phrase samples.
#include <cstdint>
#include <string>

struct Client;

// Fills SoundPaths(1..6) and VoiceFolder from the program's folder.
void InitSoundPaths(Client& c);
// Opens the sound device; without one the game sounds are switched off (SoundOn = 0).
void InitSound(Client& c);
// Stops the effect playing, then plays the WAV file once (loopFlag 0) or looped. A file that
// cannot be loaded plays nothing and leaves the channel silent. The switches are the caller's.
void PlaySound(Client& c, const std::string& path, std::int16_t loopFlag, std::int16_t unused = 0);
// Stops the effect channel and rewinds it.
void StopSound(Client& c);
// Effect volume 0..3000 (3000 full), as Level - 3000 hundredths of a decibel; ignored outside
// that range or when no sound is loaded. The volume belongs to the sound: set it after each play.
void SetSoundVolume(Client& c, std::int32_t level);
// Plays a WAV file once on the seat's voice channel (seats 0..3) at -8 dB; errors are ignored.
void PlayVoice(Client& c, const std::string& path, int seat);

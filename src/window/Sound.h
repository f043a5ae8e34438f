#pragma once
// Sound effects and voices through the one effect channel of the sound device.
#include <cstdint>
#include <string>

struct Client;

// Stops the effect playing, then plays the WAV file once (loopFlag 0) or looped. A file that
// cannot be loaded plays nothing and leaves the channel silent; a device error switches the
// game sounds off.
void PlaySound(Client& c, const std::string& path, std::int16_t loopFlag, std::int16_t unused = 0);
// Effect volume 0..3000 (3000 full), as Level - 3000 hundredths of a decibel; ignored outside
// that range or when no sound is loaded.
void SetSoundVolume(Client& c, std::int32_t level);

/*
 * Passes effects and their volume to the sound device, stopping the current effect before the next
 * starts.
 */
#include "window/Sound.h"

#include "app/Client.h"

void PlaySound(Client& c, const std::string& path, std::int16_t loopFlag, std::int16_t) {
  c.rt.sound.stopEffect();
  c.rt.sound.playEffect(path, loopFlag != 0);
}

void SetSoundVolume(Client& c, std::int32_t level) {
  if (level < 0 || level > 3000) return;
  c.rt.sound.setEffectVolume(level - 3000);
}

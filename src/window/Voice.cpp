/*
 * Stops and replaces the clip on channel s & 3.
 */
#include "window/Voice.h"

#include "app/Client.h"

void PlayVoice(Client& c, const std::string& path, int s) {
  c.rt.sound.stopVoice(s & 3);
  c.rt.sound.playVoice(s & 3, path, 0);
}

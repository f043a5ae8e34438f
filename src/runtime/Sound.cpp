/*
 * Imitates a sound device by checking each request against the open flag and the list of missing
 * files, then logging it as an event. A play that fails leaves no event, while a stop is logged
 * even in silence.
 */
#include "runtime/Sound.h"

#include <algorithm>

namespace rt {

bool VirtualSound::loadable(const std::string& path) const {
  if (!opened || allFilesMissing || path.empty()) return false;
  return std::find(missing.begin(), missing.end(), path) == missing.end();
}

bool VirtualSound::playEffect(const std::string& path, bool loop) {
  // Cleared before the check, so a file that fails to load still silences the previous effect.
  effectPlaying.clear();
  if (!loadable(path)) return false;
  effectPlaying = path;
  events.push_back({"effect", path, loop, 0});
  return true;
}

void VirtualSound::stopEffect() {
  effectPlaying.clear();
  events.push_back({"stop", {}, false, 0});
}

bool VirtualSound::setEffectVolume(int hundredthsDb) {
  // An effect counts as playing until it is stopped or replaced, since nothing here ends a
  // one-shot sound.
  if (effectPlaying.empty()) return false;
  events.push_back({"volume", effectPlaying, false, hundredthsDb});
  return true;
}

bool VirtualSound::playVoice(int channel, const std::string& path, int hundredthsDb) {
  if (channel < 0 || channel >= kVoiceChannels || !loadable(path)) return false;
  // The value field holds the channel here, so the volume is not recorded.
  events.push_back({"voice", path, false, channel});
  (void)hundredthsDb;
  return true;
}

void VirtualSound::stopVoice(int channel) { events.push_back({"stopvoice", {}, false, channel}); }

std::vector<std::string> VirtualSound::effectPaths() const {
  std::vector<std::string> out;
  for (const Event& e : events)
    if (e.what == "effect") out.push_back(e.path);
  return out;
}

}  // namespace rt

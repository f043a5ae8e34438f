#include "runtime/qt/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace rtqt {

namespace fs = std::filesystem;

namespace {

// The audio library's own messages (a missing card, its configuration) are not the player's
// concern: the client says itself when it has no sound.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlSound::~SdlSound() { close(); }

bool SdlSound::open() {
  if (open_) return true;
  // The program handles SIGTERM and SIGINT itself (a quit through its loop); SDL would take
  // them over and turn them into events that nothing reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  snd_lib_error_set_handler(quietAlsa);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (ok && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ok = false;
  }
  if (!ok) {
    if (!saidNoDevice_) std::fprintf(stderr, "dwrx: no sound device (%s): the game is silent\n", SDL_GetError());
    saidNoDevice_ = true;
    return false;
  }
  Mix_AllocateChannels(1 + kVoiceChannels);
  open_ = true;
  return true;
}

void SdlSound::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (int i = 0; i < 1 + kVoiceChannels; ++i) drop(i);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

int SdlSound::mixVolume(int hundredthsDb) {
  if (hundredthsDb >= 0) return MIX_MAX_VOLUME;
  double linear = std::pow(10.0, hundredthsDb / 2000.0);
  return std::clamp(static_cast<int>(std::lround(linear * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

std::string SdlSound::findFile(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::error_code ec;
  if (fs::is_regular_file(p, ec)) return p;
  // Walk the path, matching each missing part without regard to case.
  fs::path in(p), out = in.root_path();
  for (const fs::path& part : in.relative_path()) {
    fs::path next = out / part;
    if (part == "." || part == ".." || fs::exists(next, ec)) {
      out = next;
      continue;
    }
    bool found = false;
    for (const auto& entry : fs::directory_iterator(out.empty() ? "." : out, ec)) {
      std::string name = entry.path().filename().string();
      if (strcasecmp(name.c_str(), part.string().c_str()) == 0) {
        out /= name;
        found = true;
        break;
      }
    }
    if (!found) return {};
  }
  return fs::is_regular_file(out, ec) ? out.string() : std::string();
}

Mix_Chunk* SdlSound::load(const std::string& path) {
  if (path.empty()) return nullptr;  // a sound the game has no file for: silence, nothing to say
  std::string file = findFile(path);
  if (file.empty()) {
    sayMissing(path);
    return nullptr;
  }
  return Mix_LoadWAV(file.c_str());
}

void SdlSound::sayMissing(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  fs::path file(p);
  std::string folder = file.parent_path().lexically_normal().string();
  if (!saidFolders_.insert(folder).second) return;
  std::fprintf(stderr, "dwrx: no sound file %s in %s: the game is silent without the files of that folder\n",
               file.filename().string().c_str(), folder.c_str());
}

void SdlSound::drop(int channel) {
  if (!chunks_[channel]) return;
  Mix_HaltChannel(channel);
  Mix_FreeChunk(chunks_[channel]);
  chunks_[channel] = nullptr;
}

bool SdlSound::playEffect(const std::string& path, bool loop) {
  if (!open_) return false;
  drop(0);
  Mix_Chunk* chunk = load(path);
  if (!chunk) return false;
  chunks_[0] = chunk;
  Mix_Volume(0, MIX_MAX_VOLUME);
  return Mix_PlayChannel(0, chunk, loop ? -1 : 0) == 0;
}

void SdlSound::stopEffect() {
  // Stopped and rewound: the sound stays loaded, so its volume can still be set.
  if (open_) Mix_HaltChannel(0);
}

bool SdlSound::setEffectVolume(int hundredthsDb) {
  if (!open_ || !chunks_[0]) return false;
  Mix_Volume(0, mixVolume(hundredthsDb));
  return true;
}

bool SdlSound::playVoice(int channel, const std::string& path, int hundredthsDb) {
  if (!open_ || channel < 0 || channel >= kVoiceChannels) return false;
  int mix = 1 + channel;
  drop(mix);
  Mix_Chunk* chunk = load(path);
  if (!chunk) return false;
  chunks_[mix] = chunk;
  Mix_Volume(mix, mixVolume(hundredthsDb));
  return Mix_PlayChannel(mix, chunk, 0) == mix;
}

void SdlSound::stopVoice(int channel) {
  if (open_ && channel >= 0 && channel < kVoiceChannels) Mix_HaltChannel(1 + channel);
}

}  // namespace rtqt

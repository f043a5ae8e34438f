#include "runtime/qt/SdlSound.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "runtime/qt/SdlLibrary.h"

namespace rtqt {

namespace fs = std::filesystem;

namespace {

// The audio library's own messages (a missing card, its configuration) are not the player's
// concern: the client says itself when it has no sound.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// How often an open device is asked whether anything still plays.
constexpr int kQuietCheckMs = 500;

}  // namespace

SdlSound::SdlSound() : sdl_(std::make_unique<SdlLibrary>()) {
  first_.setSingleShot(true);
  first_.setInterval(0);
  QObject::connect(&first_, &QTimer::timeout, [this] { openFirst(); });
  quiet_.setInterval(kQuietCheckMs);
  QObject::connect(&quiet_, &QTimer::timeout, [this] { closeWhenQuiet(); });
}

SdlSound::~SdlSound() { close(); }

bool SdlSound::open() {
  if (noDevice_) return false;
  if (!opened_) {
    opened_ = true;
    if (!firstDone_) first_.start();
  }
  return true;
}

void SdlSound::close() {
  opened_ = false;
  first_.stop();
  waiting_.clear();
  closeDevice();
  effectLoaded_ = false;
}

// Once the loop runs: the device opens (or says it is missing) whether or not a sound waits,
// and closes again after the quiet while if none does.
void SdlSound::openFirst() {
  if (!opened_ || firstDone_) return;
  bool ok = openDevice();
  std::vector<std::function<void()>> requests;
  requests.swap(waiting_);
  if (ok)
    for (auto& r : requests) r();
}

bool SdlSound::kept(std::function<void()> request) {
  if (firstDone_) return false;
  waiting_.push_back(std::move(request));
  return true;
}

bool SdlSound::openDevice() {
  if (deviceOpen_) return true;
  if (noDevice_) return false;
  firstDone_ = true;
  std::string why;
  if (!sdl_->load()) {
    why = sdl_->why();
  } else {
    // The program handles SIGTERM and SIGINT itself (a quit through its loop); SDL would take
    // them over and turn them into events that nothing reads.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->SetAlsaErrorHandler) sdl_->SetAlsaErrorHandler(quietAlsa);
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = sdl_->GetError();
    } else if (sdl_->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      why = sdl_->GetError();
      sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!why.empty()) {
    std::fprintf(stderr, "dwrx: no sound device (%s): the game is silent\n", why.c_str());
    noDevice_ = true;
    waiting_.clear();
    if (noDevice) noDevice();
    return false;
  }
  sdl_->AllocateChannels(1 + kVoiceChannels);
  deviceOpen_ = true;
  sinceSound_.start();
  quiet_.start();
  return true;
}

// The subsystem goes with the device: kept, it would keep the driver's own threads.
void SdlSound::closeDevice() {
  if (!deviceOpen_) return;
  quiet_.stop();
  sdl_->HaltChannel(-1);
  for (int i = 0; i < 1 + kVoiceChannels; ++i) drop(i);
  sdl_->CloseAudio();
  sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen_ = false;
}

void SdlSound::closeWhenQuiet() {
  if (!deviceOpen_) return;
  if (sdl_->Playing(-1) > 0) sinceSound_.start();
  else if (sinceSound_.elapsed() >= kQuietMs) closeDevice();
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

std::string SdlSound::locate(const std::string& path) {
  if (path.empty()) return {};  // a sound the game has no file for: silence, nothing to say
  std::string file = findFile(path);
  if (file.empty()) sayMissing(path);
  return file;
}

Mix_Chunk* SdlSound::load(const std::string& file) {
  if (file.empty() || !openDevice()) return nullptr;
  return sdl_->LoadWAV(file.c_str());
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
  sdl_->HaltChannel(channel);
  sdl_->FreeChunk(chunks_[channel]);
  chunks_[channel] = nullptr;
}

bool SdlSound::playEffect(const std::string& path, bool loop) {
  if (!usable()) return false;
  if (kept([this, path, loop] { playEffect(path, loop); }))
    return effectLoaded_ = !path.empty() && !findFile(path).empty();
  drop(0);
  effectLoaded_ = false;
  Mix_Chunk* chunk = load(locate(path));
  if (!chunk) return false;
  chunks_[0] = chunk;
  effectLoaded_ = true;
  sdl_->Volume(0, MIX_MAX_VOLUME);
  sinceSound_.start();
  return sdl_->PlayChannel(0, chunk, loop ? -1 : 0) == 0;
}

void SdlSound::stopEffect() {
  // Stopped and rewound: the sound stays loaded, so its volume can still be set.
  if (!usable() || kept([this] { stopEffect(); })) return;
  if (deviceOpen_) sdl_->HaltChannel(0);
}

bool SdlSound::setEffectVolume(int hundredthsDb) {
  if (!usable()) return false;
  if (kept([this, hundredthsDb] { setEffectVolume(hundredthsDb); })) return effectLoaded_;
  if (!effectLoaded_) return false;
  // A device closed meanwhile has nothing playing: the next effect sets its own volume.
  if (deviceOpen_) sdl_->Volume(0, mixVolume(hundredthsDb));
  return true;
}

bool SdlSound::playVoice(int channel, const std::string& path, int hundredthsDb) {
  if (!usable() || channel < 0 || channel >= kVoiceChannels) return false;
  if (kept([this, channel, path, hundredthsDb] { playVoice(channel, path, hundredthsDb); }))
    return !path.empty() && !findFile(path).empty();
  int mix = 1 + channel;
  drop(mix);
  Mix_Chunk* chunk = load(locate(path));
  if (!chunk) return false;
  chunks_[mix] = chunk;
  sdl_->Volume(mix, mixVolume(hundredthsDb));
  sinceSound_.start();
  return sdl_->PlayChannel(mix, chunk, 0) == mix;
}

void SdlSound::stopVoice(int channel) {
  if (!usable() || channel < 0 || channel >= kVoiceChannels) return;
  if (kept([this, channel] { stopVoice(channel); })) return;
  if (deviceOpen_) sdl_->HaltChannel(1 + channel);
}

}  // namespace rtqt

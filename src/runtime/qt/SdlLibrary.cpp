/*
 * Fills the struct's function pointers at run time through dlopen and dlsym. The helpers write a
 * reason only while none is recorded, so the first failure is the one kept, and an empty why_ at
 * the end is what counts as success.
 */
#include "runtime/qt/SdlLibrary.h"

#include <dlfcn.h>

namespace rtqt {

namespace {

// The libraries stay loaded for the life of the process, as a linked library would.
void* openLibrary(const char* name, std::string& why) {
  void* lib = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!lib && why.empty()) {
    const char* error = ::dlerror();
    why = error ? error : std::string(name) + " cannot be loaded";
  }
  return lib;
}

template <class F>
void bind(F& fn, void* lib, const char* name, std::string& why) {
  // When the library did not open, the pointer becomes null and no reason is added, as openLibrary
  // has given one.
  fn = lib ? reinterpret_cast<F>(::dlsym(lib, name)) : nullptr;
  if (!fn && lib && why.empty()) why = std::string(name) + " is missing from the sound library";
}

}  // namespace

bool SdlLibrary::load() {
  if (tried_) return loaded_;
  tried_ = true;
  void* sdl = openLibrary("libSDL2-2.0.so.0", why_);
  void* mixer = openLibrary("libSDL2_mixer-2.0.so.0", why_);
  bind(SetHint, sdl, "SDL_SetHint", why_);
  bind(InitSubSystem, sdl, "SDL_InitSubSystem", why_);
  bind(QuitSubSystem, sdl, "SDL_QuitSubSystem", why_);
  bind(GetError, sdl, "SDL_GetError", why_);
  bind(OpenAudio, mixer, "Mix_OpenAudio", why_);
  bind(CloseAudio, mixer, "Mix_CloseAudio", why_);
  bind(AllocateChannels, mixer, "Mix_AllocateChannels", why_);
  bind(LoadWAV, mixer, "Mix_LoadWAV", why_);
  bind(FreeChunk, mixer, "Mix_FreeChunk", why_);
  bind(PlayChannel, mixer, "Mix_PlayChannel", why_);
  bind(HaltChannel, mixer, "Mix_HaltChannel", why_);
  bind(Volume, mixer, "Mix_Volume", why_);
  bind(Playing, mixer, "Mix_Playing", why_);
  // ALSA reports into a string of its own, so its absence leaves why_ empty and does not fail the
  // load.
  std::string alsaWhy;
  void* alsa = openLibrary("libasound.so.2", alsaWhy);
  bind(SetAlsaErrorHandler, alsa, "snd_lib_error_set_handler", alsaWhy);
  loaded_ = why_.empty();
  return loaded_;
}

}  // namespace rtqt

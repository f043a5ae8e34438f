#pragma once
// The SDL2, SDL2_mixer and ALSA functions the sound uses, loaded with dlopen the first time the
// device opens. Linked into the program they would load some forty libraries (the mixer's
// decoders, the sound servers' clients) before its first line, on the way to the table window.
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <string>

namespace rtqt {

struct SdlLibrary {
  // Loads the libraries once; false (and why()) when one of them or a function is missing.
  bool load();
  const std::string& why() const { return why_; }

  decltype(&::SDL_SetHint) SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&::SDL_GetError) GetError = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  // Null where ALSA is not installed (SDL then has no ALSA messages to give either).
  decltype(&::snd_lib_error_set_handler) SetAlsaErrorHandler = nullptr;

 private:
  bool tried_ = false, loaded_ = false;
  std::string why_;
};

}  // namespace rtqt

#pragma once
// Program-wide state of the main window, input and media that the other subsystems read.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/HallLink.h"


struct WindowState {
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
  std::int16_t OnlookerMode = 0;
  std::int16_t SoundOn = -1;
  // 1 background loop, 2 discard, 3 tiles taken, 4 shuffle, 5 dice, 6 warning (index 0 unused).
  std::array<std::string, 7> SoundPaths;
  std::string VoiceFolder;
  std::int16_t FirstHandReady = 0;
  // Button bar AnNiu(0..8): a set latch makes a click do nothing; the hover flags.
  std::array<std::int16_t, 9> ButtonLatch{};
  std::array<std::int16_t, 9> ButtonHover{};
  std::int16_t ClaimState = 0;
  std::string HallTitle;
  rt::WindowHandle HallWindow = 0;
};


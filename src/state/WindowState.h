#pragma once
// Program-wide state of the main window, input and media that the other subsystems read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "state/Flag.h"
#include "runtime/HallLink.h"
#include "runtime/WebPanel.h"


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
  // Markers of the special sets found by a draw; they end with the special-set window.
  std::int16_t WindKongByDraw = 0;
  std::int16_t DragonKongByDraw = 0;
  // The item-warehouse button shows its hover picture while -1.
  std::int16_t BankHoverShown = 0;
  // The Alt then C sequence of the table's keys: (0) Alt seen, (1) C seen.
  std::array<std::int16_t, 2> AltCState{};
  // The chat line: -1 while it has the focus; the whisper prefix standing in it and its target.
  std::int16_t ChatHasFocus = 0;
  std::string WhisperPrefix;
  std::uint8_t WhisperSeat = 0;
  // A Backspace on the whisper prefix: the removal waits for the line's change, with the line
  // as it was before the key.
  std::int16_t PrefixRemovalPending = 0;
  std::string LineBeforeBackspace;
  // The quick-phrase buttons show their hover pictures while -1.
  std::int16_t Word1Hover = 0;
  std::int16_t Word2Hover = 0;
  std::string HallTitle;
  rt::WindowHandle HallWindow = 0;

  // The command line (the credential is kept only for the login packet; never shown or written).
  std::string LoginAccount;
  std::string LoginCredential;
  std::string LocationText;
  std::int16_t CustomHall = 0;
  std::string TableCaption;
  std::int16_t PropSwitch = 0;
  std::int16_t PropInitArg = 0;
  double WatchedUserId = 0;

  // Start values and switches of the window.
  std::int16_t FastAutoMode = 0;
  std::int16_t BossKeyMode = 0;
  std::int16_t ChatAllowed = -1;
  std::int16_t MusicOn = -1;
  std::int16_t SecondSoundSwitch = -1;
  std::int16_t ShowStartPicture = -1;
  std::int16_t CaptionButtonsNormal = -1;
  std::int16_t AdPanelFailed = 0;
  // The pages of the advert and shuffle panels, bound so that their context menus are refused.
  std::shared_ptr<rt::WebDocument> M_Dom1, M_Dom2;
  std::int16_t StartPressed = 0;
  std::int16_t SeatingDone = 0;
  std::array<std::string, 3> OtherNames;
  // -1 while the hall's window procedure is installed.
  std::int16_t HallProcInstalled = 0;

  // The clocks: the turn countdown and the ready countdown.
  std::int16_t ReadyCountdownTicks = 0;
  bool ReadyCountdownOn = false;
  std::int16_t TurnSeconds = 8;
  std::int16_t CountdownSeconds = 0;
  std::int16_t TurnCountdownOn = 0;
  std::int16_t TurnCountdownTicks = 0;
  std::int16_t LeftCountdownArmed = 0;

  // The dealer challenge and the drawn hand's kong vote, and the chat button's blink.
  std::int16_t ChatBlinkCount = 0;
  std::int16_t ChallengeOfferKind = 0;
  std::int16_t ChallengeOfferTicks = 0;
  std::int16_t DrawnKongVote = 0;
  std::int16_t KongVoteTicks = 0;
  std::array<std::int16_t, 4> ChallengeAnswered{};
  std::array<std::int16_t, 4> ChallengeBubbleTicks{};
  // Dealer challenge and the draw-game kong vote.
  std::array<std::int16_t, 4> ChallengeLevel{};
  std::int16_t ChallengeOffersToMe = 0;
  std::int16_t BetHover = 0;
  std::int16_t HuangGangNormal = 0, BuHuangGangNormal = 0;
  std::uint8_t DrawnKongRule = 0;
};


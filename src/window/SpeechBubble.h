#pragma once
// The speech bubbles: one small borderless window per relative seat, shaped like its bubble
// picture, that fades in beside the player, holds, fades out and is moved off the screen. Each
// window is marked by its Tag, the seat digit followed by "speak"; the client owns them by seat
// and returning the table to idle unloads them.
#include <cstdint>
#include <string>

#include "runtime/Runtime.h"

struct Client;

class SpeakBubbleForm : public rt::Form {
 public:
  explicit SpeakBubbleForm(Client& c);

  // Moves the bubble to the seat's place (seats 0 to 3; another value leaves it where it is),
  // shows the phrase and starts the fade from level 0. The fade rises by fadeIn a tick to perc,
  // holds until the level has climbed showTime past perc, then falls by fadeOut a tick.
  void showMe(int seat, const std::string& phrase, int perc, int fadeIn, int fadeOut, int showTime);
  // One fade step.
  void tmrFadeIn_Timer();

  rt::Timer tmrFadeIn;
  rt::PictureBox picSplash{*this, "picSplash"};
  rt::ControlArray<rt::Image> imgSpeakBox{*this, "imgSpeakBox"};
  rt::Label labPhrase{*this, "labPhrase"};

  std::int16_t level = 0;
  std::int16_t perc = 0;
  std::int16_t fadeIn = 0;
  std::int16_t fadeOut = 0;
  std::int16_t showTime = 0;

 private:
  Client& c_;
};

// Creates and shapes the bubble window of the seat once, parked off the screen beside its place,
// on the topmost band; returns the seat's bubble. A seat outside 0 to 3 is a run-time fault.
SpeakBubbleForm& PrepareSpeakBox(Client& c, int seat);
// Marks and shapes a new bubble window for the seat: false when a loaded window already carries
// the seat's Tag. The shape is every pixel of the bubble picture but the key colour; a key colour
// below 1 is the colour of the picture's corner pixel (0, 0), which the window system reads.
bool MakeSpeakBox(Client& c, SpeakBubbleForm& form, std::int16_t seat, std::int32_t& colourKey);
// The window's alpha; values outside 0 to 255 are ignored.
void SetWindowAlpha(rt::Form& form, int alpha);
// On (-1) or off the topmost band.
void SetTopMost(rt::Form& form, std::int16_t onOff);
// The loaded bubble window carrying the seat's Tag, or none.
SpeakBubbleForm* FindSpeakBox(Client& c, int seat);
// Unloads every bubble window (the return to idle).
void UnloadSpeakBoxes(Client& c);

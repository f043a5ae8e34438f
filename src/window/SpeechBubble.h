#pragma once
// The speech bubble of a seat: a small window beside the player that shows a phrase for a
// while. One window per seat, created on first use and found again by its tag.
#include <cstdint>
#include <string>

#include "runtime/Runtime.h"

struct Client;

class SpeakBubbleForm : public rt::Form {
 public:
  explicit SpeakBubbleForm(rt::Runtime& rt) : rt::Form(rt.forms, "frmSpeak", rt::ScaleMode::Twips) {
    BorderStyle = 0;
    ShowInTaskbar = false;
  }

  // Shows the text for `millis` milliseconds (the fade and the size parameters are the
  // bubble's own).
  void showMe(int seat, const std::string& text, int width, int lineHeight, int margin, int millis);

  rt::Label Text{*this, "Text"};
  int ShownSeat = -1;
  std::int64_t ShownUntilMicros = 0;
};

// Finds or creates the bubble window of relative seat s (tag = the seat) and places it there.
SpeakBubbleForm& PrepareSpeakBox(Client& c, int s);

#include "window/SpeechBubble.h"

#include "app/Client.h"

void SpeakBubbleForm::showMe(int seat, const std::string& text, int, int, int, int millis) {
  ShownSeat = seat;
  Text.Caption = text;
  Visible = true;
  Show();
  ShownUntilMicros = static_cast<std::int64_t>(millis) * 1000;
}

SpeakBubbleForm& PrepareSpeakBox(Client& c, int s) {
  auto& box = c.SpeakBoxes[static_cast<std::size_t>(s & 3)];
  if (!box) {
    box = std::make_unique<SpeakBubbleForm>(c.rt);
    box->Tag = std::to_string(s & 3);
  }
  return *box;
}

/*
 * Builds one bubble window per seat, parks it off the screen and runs its fade from a timer.
 * PrepareSpeakBox creates the window, has MakeSpeakBox tag and shape it, places the label and
 * stores the window in c.SpeakBoxes. After that, showMe moves it into view and starts the timer,
 * whose last step clears the phrase and moves the window away again. showMe does not place the
 * label, so PrepareSpeakBox has to come first.
 */
#include "window/SpeechBubble.h"

#include <array>

#include "state/Client.h"

namespace {

// Places by relative seat in design twips: the window shown (from the table window's corner),
// the label inside the window. A parked coordinate is the window's own size off the screen.
struct SeatPlace {
  double shownLeft, shownTop, labelLeft, labelTop;
  bool parkLeft;  // parked left of the screen (else above it)
};
constexpr std::array<SeatPlace, 4> kPlaces = {{
    {1500, 8550, 260, 180, true},
    {1050, 3000, 570, 350, true},
    {6150, 1050, 450, 620, false},
    {11400, 3000, 270, 470, false},
}};

std::string tagOf(int seat) { return std::to_string(seat) + "speak"; }

const SeatPlace& placeOf(int seat) {
  // Each read of kPlaces passes this check, so a bad seat raises a fault and never indexes the
  // array.
  if (seat < 0 || seat > 3) throw rt::RuntimeFault("speech bubble: no seat " + std::to_string(seat));
  return kPlaces[static_cast<std::size_t>(seat)];
}

// Only one coordinate is off the screen; the other already has its shown value. At scale 1, seat 2
// waits at m.Left + 6150 with Top at minus its own height.
void parkAndPlaceLabel(Client& c, SpeakBubbleForm& f, int seat) {
  const SeatPlace& p = placeOf(seat);
  MainForm& m = c.main();
  float sx = c.win.ScaleX, sy = c.win.ScaleY;
  if (p.parkLeft) {
    f.Left = -f.Width;
    f.Top = m.Top + p.shownTop * sy;
  } else {
    f.Left = m.Left + p.shownLeft * sx;
    f.Top = -f.Height;
  }
  f.labPhrase.Move(p.labelLeft * sx, p.labelTop * sy);
}

}  // namespace

SpeakBubbleForm::SpeakBubbleForm(Client& c)
    : rt::Form(c.rt.forms, "frmSpeakBox"), tmrFadeIn(c.rt.loop, 1, "tmrFadeIn"), c_(c) {
  Caption = "speakbox";
  BorderStyle = 0;
  ShowInTaskbar = false;
  picSplash.Visible = false;
  picSplash.BorderStyle = 1;
  for (int i = 0; i <= 3; ++i) {
    if (i > 0) imgSpeakBox.Load(i);
    imgSpeakBox(i).Visible = false;
    imgSpeakBox(i).setPicture(c.rt.pictures.byName("imgSpeakBox" + std::to_string(i)));
  }
  // The text wraps in a box that fits inside the bubble's body at every seat's label place.
  labPhrase.Width = 1650;
  labPhrase.Height = 900;
  labPhrase.WordWrap = true;
  labPhrase.BackStyle = 0;
  labPhrase.Font.Name = "宋体";
  labPhrase.Font.Size = 10.5;
  tmrFadeIn.OnTimer = [this] { tmrFadeIn_Timer(); };
}

void SpeakBubbleForm::showMe(int seat, const std::string& phrase, int perc_, int fadeIn_, int fadeOut_,
                             int showTime_) {
  if (seat >= 0 && seat <= 3) {
    const SeatPlace& p = placeOf(seat);
    MainForm& m = c_.main();
    Left = m.Left + p.shownLeft * c_.win.ScaleX;
    Top = m.Top + p.shownTop * c_.win.ScaleY;
  }
  perc = rt::checked16(perc_);
  fadeIn = rt::checked16(fadeIn_);
  fadeOut = rt::checked16(fadeOut_);
  showTime = rt::checked16(showTime_);
  labPhrase.Caption = phrase;
  tmrFadeIn.setEnabled(true);
  level = 0;
}

// level keeps climbing through all three phases, and the fall lowers perc itself, so showMe has to
// set perc anew for each phrase. With perc 200, fadeIn 10, showTime 100 and fadeOut 20, alpha
// climbs to 190 by tick 19 and holds there until level reaches 310 at tick 31; it then drops to
// 180, 160 and so on, and the timer stops at 0 on tick 40.
void SpeakBubbleForm::tmrFadeIn_Timer() {
  level = rt::checked16(level + fadeIn);
  if (level < perc) SetWindowAlpha(*this, level);
  if (level <= perc + showTime) return;
  perc = rt::checked16(perc - fadeOut);
  SetWindowAlpha(*this, perc);
  if (perc > 1) return;
  tmrFadeIn.setEnabled(false);
  labPhrase.Caption.clear();
  // The window is moved, not hidden or unloaded, so the next showMe only has to set its position.
  Left = -2 * Width;
}

SpeakBubbleForm* FindSpeakBox(Client& c, int seat) {
  std::string tag = tagOf(seat);
  for (rt::Form* f : c.rt.forms.all())
    if (f->Tag == tag)
      if (auto* b = dynamic_cast<SpeakBubbleForm*>(f)) return b;
  return nullptr;
}

bool MakeSpeakBox(Client& c, SpeakBubbleForm& form, std::int16_t seat, std::int32_t& colourKey) {
  std::string tag = tagOf(seat);
  for (rt::Form* f : c.rt.forms.all())
    if (f != &form && f->Tag == tag) return false;
  form.Tag = tag;
  form.picSplash.AutoSize = true;
  form.picSplash.Picture = form.imgSpeakBox(seat).picture();
  // Picture sizes are in pixels and form sizes in twips, 15 to the pixel: a picture 100 pixels
  // wide gives 1500.
  form.picSplash.Width = form.picSplash.Picture->width() * 15.0;
  form.picSplash.Height = form.picSplash.Picture->height() * 15.0;
  form.Picture = form.picSplash.Picture;
  form.picSplash.BorderStyle = 0;
  form.Hide();
  form.Width = form.picSplash.Width;
  form.Height = form.picSplash.Height;
  // The window system cuts the window to the pixels that differ from the corner pixel's colour;
  // a caller's key colour of 1 or more is not used by it.
  (void)colourKey;
  form.ShapeByKeyColour = true;
  // picSplash only served to measure the picture; the form took it above, before this clears it.
  form.picSplash.Picture = {};
  return true;
}

void SetWindowAlpha(rt::Form& form, int alpha) {
  if (alpha < 0 || alpha > 255) return;
  form.Opacity = alpha;
}

void SetTopMost(rt::Form& form, std::int16_t onOff) { form.TopMost = onOff == -1; }

SpeakBubbleForm& PrepareSpeakBox(Client& c, int seat) {
  // Called for its range check alone, before seat is used as an index into SpeakBoxes.
  placeOf(seat);
  auto& slot = c.SpeakBoxes[static_cast<std::size_t>(seat)];
  auto fresh = std::make_unique<SpeakBubbleForm>(c);
  std::int32_t key = 0;
  if (!MakeSpeakBox(c, *fresh, static_cast<std::int16_t>(seat), key)) {
    fresh.reset();
    if (SpeakBubbleForm* found = FindSpeakBox(c, seat)) return *found;
    // MakeSpeakBox refuses when another form of whatever type has the Tag, while FindSpeakBox
    // accepts only a SpeakBubbleForm. This point is reached when the Tag belongs to a different
    // kind of window.
    throw rt::RuntimeFault("speech bubble: the seat's Tag is held by another window");
  }
  fresh->labPhrase.Caption = "  ";
  parkAndPlaceLabel(c, *fresh, seat);
  SetTopMost(*fresh, -1);
  fresh->Show();
  // Until here fresh owns the window, so a fault in the steps above destroys it and leaves the
  // slot as it was.
  slot = std::move(fresh);
  return *slot;
}

void UnloadSpeakBoxes(Client& c) {
  for (auto& b : c.SpeakBoxes) b.reset();
}

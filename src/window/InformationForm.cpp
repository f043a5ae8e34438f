/*
 * Lays out the card's nine rows once in the constructor and sets the look of the value labels on
 * load; the values themselves are filled in by Tou_MouseMove.
 */
#include "window/InformationForm.h"

#include "state/Client.h"

namespace {

// Row i names the value in Inf(i), so this order must match the values array in Tou_MouseMove.
constexpr std::array<const char*, 9> kCaptions = {"玩家昵称", "性    别", "所 在 地", "积    分", "信 用 度",
                                                  "登录次数", "掉线次数", "胜场次数", "败场次数"};
// Rows of the card, in pixels of its 220 x 331 picture (below the title).
constexpr double kFirstRowTop = 52, kRowHeight = 30, kCaptionLeft = 18, kValueLeft = 100;

}  // namespace

InformationForm::InformationForm(Client& c)
    : rt::Form(c.rt.forms, "Information"),
      Captions{rt::Label{*this, "Caption0"}, rt::Label{*this, "Caption1"}, rt::Label{*this, "Caption2"},
               rt::Label{*this, "Caption3"}, rt::Label{*this, "Caption4"}, rt::Label{*this, "Caption5"},
               rt::Label{*this, "Caption6"}, rt::Label{*this, "Caption7"}, rt::Label{*this, "Caption8"}} {
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 3300;
  Height = 4965;
  Picture = c.rt.pictures.byName("Information");
  for (int i = 0; i <= 8; ++i) {
    if (i > 0) Inf.Load(i);
    // Pixels times 15 give the form's units: row 0 starts at 52 * 15 = 780 and row 8 at 292 * 15 =
    // 4380, ending at 4680 within the height of 4965.
    double top = (kFirstRowTop + i * kRowHeight) * 15;
    rt::Label& caption = Captions[static_cast<std::size_t>(i)];
    caption.Caption = kCaptions[static_cast<std::size_t>(i)];
    caption.BackStyle = 0;
    caption.Move(kCaptionLeft * 15, top, 1200, 300);
    Inf(i).Move(kValueLeft * 15, top, 1650, 300);
    Inf(i).Visible = true;
  }
}

// The constructor has loaded all nine members by now, so the loop reaches every value.
void InformationForm::Form_Load() {
  Opacity = 200;
  for (rt::Label* l : Inf.all()) {
    l->AutoSize = true;
    l->Font.Size = 12;
    l->BackStyle = 0;
  }
}

/*
 * Runs the sound dialog: the constructor places labels and buttons, Form_Load adds the other
 * switch buttons and resets the rows, and the clicks change the settings in WindowState directly.
 * No old values are stored. OptionToggled marks the rows switched an odd number of times, and
 * Cancel flips just those once more.
 */
#include "window/VosSetForm.h"

#include "state/Client.h"
#include "table/PictureTables.h"
#include "sound/Sound.h"

namespace {

// Entries of DialogPictureIds.
constexpr int kOk = 0, kCancel = 2, kSwitchOff = 4, kSwitchOn = 5, kDialect = 7;
// The row labels, in pixels of the dialog.
constexpr double kRowLeft = 20, kFirstRowTop = 60, kRowStep = 50;

// The picture shows the opposite of the state: a row that is on gets the kSwitchOff entry.
int switchPicture(std::int16_t on) { return IsSet(on) ? kSwitchOff : kSwitchOn; }

}  // namespace

VosSetForm::VosSetForm(Client& c) : rt::Form(c.rt.forms, "VosSet", rt::ScaleMode::Pixels), c_(c) {
  Caption = "音效设置";
  BorderStyle = 0;
  ShowInTaskbar = false;
  Width = 230 * 15;
  Height = 300 * 15;
  Picture = c.rt.pictures.byName("VosSet");
  for (int i = 0; i <= 3; ++i) {
    if (i > 0) Image1.Load(i);
    Image1(i).setPicture(c.rt.pictures.byName("VosSetLabel" + std::to_string(i)));
    Image1(i).Move(kRowLeft, kFirstRowTop + i * kRowStep);
    Image1(i).Visible = true;
  }
  Command1.Load(1);
  for (rt::CommandButton* b : Command1.all()) {
    b->Width = 65;
    b->Height = 30;
    b->Visible = true;
  }
  // Set on member 0 before Form_Load loads members 1 to 3, which take over its handler; the index
  // passed in tells the rows apart.
  Command2(0).Click = [this](int i) { Command2_Click(i); };
  Command1(0).Click = Command1(1).Click = [this](int i) { Command1_Click(i); };
}

void VosSetForm::showDialogPicture(rt::CommandButton& b, int entry) {
  b.Picture = c_.rt.pictures.byId(PictureId(c_.table.pics.DialogPictureIds[static_cast<std::size_t>(entry)]));
}

void VosSetForm::Form_Load() {
  Opacity = 200;
  rt::CommandButton &ok = Command1(0), &cancel = Command1(1);
  showDialogPicture(ok, kOk);
  ok.Move(28, 264);
  showDialogPicture(cancel, kCancel);
  // The gap follows the button width: 28 + 1.4 * 65 puts Cancel at 119.
  cancel.Move(ok.Left + 1.4 * ok.Width, 264);
  for (int i = 1; i <= 3; ++i) {
    Command2.Load(i);
    Command2(i).Visible = true;
  }
  for (int i = 0; i <= 3; ++i) {
    OptionToggled[static_cast<std::size_t>(i)] = 0;
    rt::CommandButton& b = Command2(i);
    const rt::Image& label = Image1(i);
    // Each switch starts 20 pixels right of its own label, so the column follows the label widths.
    b.Move(label.Left + label.Width + 20, label.Top + 3, 65, 30);
    showDialogPicture(b, i == 3 ? kDialect : kSwitchOff);
  }
}

void VosSetForm::flipRow(int row) {
  WindowState& w = c_.win;
  rt::CommandButton& b = Command2(row);
  switch (row) {
    case 0:
      if (IsSet(w.MusicOn)) {
        w.MusicOn = 0;
        StopSound(c_);
      } else {
        w.MusicOn = -1;
        PlaySound(c_, w.SoundPaths[1], -1);
        SetSoundVolume(c_, 3000);
      }
      showDialogPicture(b, switchPicture(w.MusicOn));
      break;
    case 1:
      w.SecondSoundSwitch = FlagOf(!IsSet(w.SecondSoundSwitch));
      showDialogPicture(b, switchPicture(w.SecondSoundSwitch));
      break;
    case 2:
      w.SoundOn = FlagOf(!IsSet(w.SoundOn));
      showDialogPicture(b, switchPicture(w.SoundOn));
      // A running prop object is told of the new state at once, but only while PropState is
      // positive and the object exists.
      if (c_.items.PropState > 0 && c_.items.PropObject) c_.items.PropObject->rec_state(1, IsSet(w.SoundOn));
      break;
    default:
      break;
  }
}

void VosSetForm::Command2_Click(int index) {
  if (index < 0 || index > 3) return;
  std::int16_t& toggled = OptionToggled[static_cast<std::size_t>(index)];
  // Two clicks on a row bring the mark back to 0, and Cancel then leaves that row alone.
  toggled = FlagOf(!IsSet(toggled));
  flipRow(index);
}

void VosSetForm::Command1_Click(int index) {
  Hide();
  // Flipping is its own inverse, so one more flip restores a marked row together with its sound
  // and picture.
  if (index == 1) {
    for (int i = 0; i <= 3; ++i)
      if (IsSet(OptionToggled[static_cast<std::size_t>(i)])) flipRow(i);
    for (PlayerInfoRecord& p : c_.table.PlayerInfos) p.VoiceDialect = "27";
  }
  // Cleared after OK as well, so a later Cancel cannot undo switches already accepted.
  OptionToggled.fill(0);
}

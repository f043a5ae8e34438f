#pragma once
// The sound settings dialog (音效设置): four rows of a picture label Image1(i) and a switch
// button Command2(i) (background music, system sounds, function sounds, dialect), and OK and
// Cancel below (Command1(0), Command1(1)). A switch takes effect at once; Cancel undoes the
// switches made since the dialog was last closed. Loaded once, then shown and hidden.
#include <array>
#include <cstdint>

#include "runtime/Runtime.h"

struct Client;

class VosSetForm : public rt::Form {
 public:
  explicit VosSetForm(Client& c);
  void Form_Load() override;

  void Command2_Click(int index);
  void Command1_Click(int index);

  rt::ControlArray<rt::Image> Image1{*this, "Image1"};
  rt::ControlArray<rt::CommandButton> Command2{*this, "Command2"};
  rt::ControlArray<rt::CommandButton> Command1{*this, "Command1"};

  // Row i was switched since the dialog was last closed (switching twice clears it again).
  std::array<std::int16_t, 4> OptionToggled{};

 private:
  // Inverts the row's switch with its effect and its picture.
  void flipRow(int row);
  void showDialogPicture(rt::CommandButton& b, int entry);
  Client& c_;
};

#pragma once
// The scoreboard (战绩板): one hand's settlement in four columns, one per relative seat, each
// with the avatar, the name, the itemised list of the hand and a list with the final score.
// Borderless and draggable by a press anywhere on its surface; its own F1 is the boss key.
#include "runtime/Runtime.h"

struct Client;

class ScoreForm : public rt::Form {
 public:
  explicit ScoreForm(Client& c);

  // Translucent, and centred over the table once the table window is there.
  void Form_Load() override;
  // Empties the board (avatars, names and lists) and hides it: the table went idle.
  void Clear();

  // By relative seat: the avatars and the player names.
  rt::ControlArray<rt::Image> Tou{*this, "Tou"};
  rt::ControlArray<rt::Label> ID{*this, "ID"};
  // 0..3 the itemised report of each seat, 4..7 the final score of seats 0..3.
  rt::ControlArray<rt::ListBox> State{*this, "State"};
  // 1 the close button; 0 has no action.
  rt::ControlArray<rt::Image> Image1{*this, "Image1"};

 private:
  void design();
  void Form_KeyDown(int key);
  void Form_MouseDown();

  Client& c_;
};

// The first win of the hand on the scoreboard: every name green, the winner's red.
void ColourWinnerNames(Client& c, int winner);

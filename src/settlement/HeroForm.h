#pragma once
// The leaderboard (英雄榜): one row per hand played at the table, the hand number and each
// seat's score of it, and under each column the seat's running total. Clicking a row selects it
// in every column; a double click brings that hand up in the scoreboard.
#include "runtime/Runtime.h"

struct Client;

class HeroForm : public rt::Form {
 public:
  explicit HeroForm(Client& c);

  // Translucent, in the normal window state, centred over the table once the table is there.
  void Form_Load() override;
  // Empties the board (avatars, names, rows and totals) and hides it: the table went idle.
  void Clear();

  rt::Label Label1{*this, "Label1"};
  rt::Label Label3{*this, "Label3"};
  // One row per hand: its number.
  rt::ListBox Num{*this, "Num"};
  // By relative seat.
  rt::ControlArray<rt::Image> Tou{*this, "Tou"};
  rt::ControlArray<rt::Label> ID{*this, "ID"};
  // One row per hand: the seat's score of that hand.
  rt::ControlArray<rt::ListBox> Grade{*this, "Grade"};
  rt::Label Label2{*this, "Label2"};
  rt::ControlArray<rt::Label> sumScore{*this, "sumScore"};
  // 1 the close button; 0 has no action.
  rt::ControlArray<rt::Image> Image1{*this, "Image1"};

  // The list events.
  void Num_Click();
  void Grade_Click(int index);
  // Shows hand `row` + 1 in the scoreboard (row -1, none selected, shows it unchanged).
  void ShowRow(int row);

 private:
  void design();
  void designSeats();

  Client& c_;
};

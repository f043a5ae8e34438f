#pragma once
// The player card (Information): a small borderless window with nine values of a player's
// profile beside their fixed captions, shown over the table while the mouse rests on that player.
#include <array>

#include "runtime/Runtime.h"

struct Client;

class InformationForm : public rt::Form {
 public:
  explicit InformationForm(Client& c);
  void Form_Load() override;

  // The fixed captions of the left column.
  std::array<rt::Label, 9> Captions;
  // Nickname, sex, region, points, credit, logins, disconnects, wins, losses.
  rt::ControlArray<rt::Label> Inf{*this, "Inf"};
};

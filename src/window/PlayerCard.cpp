/*
 * Fills and places the player card when the mouse moves over a seat's panel, using the profile
 * stored for that seat.
 */
#include "window/PlayerCard.h"

#include <string>

#include "state/Client.h"
#include "window/InformationForm.h"
#include "runtime/Vb.h"

void Tou_MouseMove(Client& c, int index) {
  if (index < 0 || index > 3) return;
  const PlayerInfoRecord& p = c.table.PlayerInfos[static_cast<std::size_t>(index)];
  InformationForm* loaded = c.Information.loaded();
  // Mouse moves arrive in quick succession, so a visible card is neither filled nor moved again.
  // An empty nickname means there is nothing to show for the seat.
  if ((loaded && loaded->Visible) || p.Nickname.empty()) return;
  MainForm& m = c.main();
  InformationForm& card = c.Information();
  if (index >= 1) {
    card.Top = m.Pic1.Top + m.Top + m.Pic1.Height * 0.11;
    // Seats 1 to 3 start at thirds of the table's width: at 9000 they give 0, 3000 and 6000.
    auto across = static_cast<long long>(rt::roundHalfEven((index - 1) * m.Pic1.Width));
    card.Left = m.Pic1.Left + m.Left + static_cast<double>(across / 3);
  } else {
    card.Left = m.Pic1.Left + m.Left;
    card.Top = m.Pic1.Top + m.Top + m.Pic1.Height * (c.win.ScaleX < 1 ? 0.3 : 0.42);
  }
  const std::array<std::string, 9> values = {
      p.Nickname,
      p.Sex != 0 ? "男" : "女",
      p.Region,
      rt::numberText(p.Points),
      rt::numberText(p.Credit),
      std::to_string(p.Logins),
      std::to_string(p.Disconnects),
      std::to_string(p.Wins),
      std::to_string(p.Losses),
  };
  for (int i = 0; i <= 8; ++i) card.Inf(i).Caption = values[static_cast<std::size_t>(i)];
  card.Show();
}

/*
 * Adds half the size difference to the picture's corner; a larger board overhangs evenly.
 */
#include "settlement/Boards.h"

#include "state/Client.h"

void CentreOverTable(Client& c, rt::Form& board) {
  MainForm& m = c.main();
  board.Top = m.Top + m.Pic1.Top + (m.Pic1.Height - board.Height) / 2;
  board.Left = m.Left + m.Pic1.Left + (m.Pic1.Width - board.Width) / 2;
}

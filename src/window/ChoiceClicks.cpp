#include "window/ChoiceClicks.h"

#include "state/Client.h"
#include "moves/ClaimSenders.h"
#include "moves/MoveHelpers.h"

void ChowChoiceClick(Client& c, int index) {
  if (c.win.ClaimState == 3) return;
  TableState& t = c.table;
  int pair = 2 * (index / 2);
  t.ChowChoices[0] = t.ChowChoices[pair];
  t.ChowChoices[1] = t.ChowChoices[pair + 1];
  SendChow(c, t.ChowChoices[0], t.ChowChoices[1]);
  MainForm& m = c.main();
  for (rt::Image* pic : m.Chi.all()) {
    pic->Enabled = false;
    pic->Visible = false;
  }
  m.Operation(0).Visible = false;
}

// Tries the offered kinds in the order added, concealed, exposed and sends the first that the
// clicked candidate makes. A special set's picture has no slot in KongChoices, so it is
// recognised by its index before any slot is looked at.
void KongChoiceClick(Client& c, int index) {
  if (c.win.ClaimState == 3) return;
  MainForm& m = c.main();
  for (rt::Image* pic : m.Gang.all()) {
    pic->Enabled = false;
    pic->Visible = false;
  }
  for (int i = 0; i <= 4; ++i) m.Operation(i).Visible = false;
  TableState& t = c.table;
  const PlayerRecord& r = t.Players[0];
  std::int16_t mask = c.table.OfferedKongMask;
  if (index < 0 || index >= static_cast<int>(t.KongChoices.size())) throw rt::RuntimeFault("KongChoices: index past the table");
  std::int16_t k = t.KongChoices[static_cast<std::size_t>(index)];
  int last = r.HandStart + r.HandCount - 1;
  auto tileAt = [&](int s) { return s >= 0 && s < kSlots ? r.Slots[s].Tile : static_cast<std::int16_t>(-1); };
  auto inHand = [&](int s) { return s >= r.HandStart && s <= last; };
  bool special = (mask & 0x20) && (index == t.DragonKongChoice || index == t.WindKongChoice);
  if ((mask & 0x40) && !special) {
    // The kong voice plays as the added kong is tried, also when the candidate turns out none.
    PlayOwnVoice(c, "03.wav");
    int neighbour = k == last ? k - 1 : k + 1;
    if (tileAt(k) != tileAt(neighbour)) {
      t.KongChoices[0] = k;
      SendAddedKong(c, k);
      return;
    }
  }
  if (mask & 0x20) {
    if (special) {
      PlayOwnVoice(c, "03.wav");
      SendSpecialKong(c, static_cast<std::int16_t>(index));
      return;
    }
    if (inHand(k + 3) && tileAt(k + 3) == tileAt(k)) {
      PlayOwnVoice(c, "03.wav");
      t.KongChoices[0] = k;
      SendConcealedKong(c, k);
      return;
    }
  }
  if ((mask & 0x10) && inHand(k + 2) && tileAt(k + 2) == tileAt(k)) {
    PlayOwnVoice(c, "03.wav");
    t.KongChoices[0] = k;
    SendExposedKong(c, k);
  }
}

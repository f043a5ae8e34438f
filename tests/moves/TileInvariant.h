#pragma once
// The invariant of a hand in play, checked after every step of a test: each of the 136 tile
// images is in exactly one place (the wall, a hand, a meld, a discard row or the table centre),
// and the concealed counts keep the 3n + 2 rule.
//
// The wall is what the wall pointers have not passed since the hand start; hands and laid melds
// are read from the player records; a drawn image that no slot holds must lie visibly in a
// discard row (at a row place of the table at scale 1), at the table centre (the last discard),
// or on a meld (a kong's fourth tile or an added tile, at a meld size).
#include <string>

struct Client;

namespace movestest {

class TileLedger {
 public:
  // Takes the wall pointers of a hand that has just started (after the wall pointers are set).
  void start(const Client& c);
  // Empty when the table keeps the invariant, else what is wrong. `mustDiscard` is the
  // relative seat that must discard now (3n + 2 tiles, all others 3n + 1), -1 when no seat
  // must, -2 while the deal runs or after the reveal (no count rule).
  std::string check(Client& c, int mustDiscard) const;
  // The part of the invariant that holds whatever the server sends, at any moment: every
  // hand lies inside the 19 slots, every hand and meld slot names a tile image, no image is
  // held by two slots, the wall pointers and the counted lists stay inside their tables.
  // Empty when it holds, else what is wrong.
  static std::string checkShape(const Client& c);

 private:
  int frontStart_ = 0;
  int backStart_ = 0;
};

}  // namespace movestest

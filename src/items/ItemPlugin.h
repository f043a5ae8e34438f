#pragma once
// The item plug-in as the rest of the client calls it: late-bound members of one object,
// created when the player's profile arrives and shut down when the table is left.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct Client;

class ItemPlugin {
 public:
  virtual ~ItemPlugin() = default;
  // Link state changes: (3, true) link up, (3, false) link lost.
  virtual void rec_state(int kind, bool on) = 0;
  // A packet the client does not handle itself, whole.
  virtual void Rec_MSG(const std::array<std::uint8_t, 272>& packet) = 0;
  virtual void ExitGame(int code) = 0;
  // A key the player pressed at the table.
  virtual void SetKeyDown(int key) = 0;
};

// Shuts the plug-in down and forgets it (PropState back to 0).
void ExitGameDll(Client& c, int code);

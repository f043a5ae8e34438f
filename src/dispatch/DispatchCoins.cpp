// Coin changes outside the settlement (91, 92) and the packets meant for the item plug-in.
#include "state/Client.h"
#include "wire/Protocol.h"
#include "dispatch/CommandHandlers.h"
#include "wire/PacketFields.h"
#include "runtime/Vb.h"

namespace {

// CmdOwnCoins and CmdOtherCoins: the change, and whose (CmdOtherCoins only).
namespace coins {
constexpr int Sign = 16;        // 0 add, else subtract
constexpr int Magnitude = 17;   // 8 bytes, unsigned little-endian
constexpr int Account = 25;     // .. AccountEnd, mixed text
constexpr int AccountEnd = 41;
}  // namespace coins

// Bytes 16 (sign: 0 adds) and 17 to 24 (magnitude).
double coinChange(const Packet272& p) {
  double v = LeNumber(p, coins::Magnitude);
  return At(p, coins::Sign) != 0 ? -v : v;
}

void addCoins(Client& c, int p, double change) {
  PlayerInfoRecord& info = c.table.PlayerInfos[static_cast<std::size_t>(p)];
  info.Coins += change;
  if (info.Coins < 0) info.Coins = 0;
  c.main().Cash(p).Caption = rt::numberText(info.Coins) + "金币";
}

bool pluginLoaded(const Client& c) { return c.items.PropState > 0 && c.items.PropObject != nullptr; }

}  // namespace

void OnOwnCoins(Client& c, CommandRecord&) { addCoins(c, 0, coinChange(c.link.Packet)); }

void OnOtherCoins(Client& c, CommandRecord&) {
  const Packet272& p = c.link.Packet;
  std::string account = MixedText(p, coins::Account, coins::AccountEnd);
  if (account.empty()) return;
  for (int k = 1; k <= 3; ++k)
    if (c.table.PlayerInfos[static_cast<std::size_t>(k)].Account == account) {
      addCoins(c, k, coinChange(p));
      return;
    }
}

void OnItemPacket(Client& c, CommandRecord&) {
  if (pluginLoaded(c)) c.items.PropObject->Rec_MSG(c.link.Packet);
}

void OnItemReward(Client& c, CommandRecord&) {
  if (!pluginLoaded(c)) return;
  c.link.PluginRewardPending = -1;
  c.items.PropObject->Rec_MSG(c.link.Packet);
}

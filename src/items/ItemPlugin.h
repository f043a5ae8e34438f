#pragma once
// The item plug-in as the rest of the client calls it: late-bound members of one object,
// created when the player's profile arrives and shut down when the table is left.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Client;

// One output of the plug-in (GetSendBuff): type 0 text, 1 label, 2 packet, 3 avatar click,
// 4 key, 5 avatar hover; -1 none. The lists are as long as the plug-in makes them.
struct PropOutput {
  std::string picture;
  std::string text;
  std::vector<std::uint8_t> bytes;
  std::int16_t type = -1;
  std::vector<std::int32_t> geometry;
  std::vector<std::int32_t> style;
};

// What the plug-in reports for the settlement (GetScoreInfo).
struct PropScoreInfo {
  std::array<std::string, 4> lines;
  std::array<double, 4> gold{};
  std::array<std::array<std::string, 2>, 4> texts;
};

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
  // The item warehouse: 0 its button was clicked, 2 close it before a dialog opens.
  virtual void setbankstate(int state) { (void)state; }
  // The count of outputs waiting, and the next one.
  virtual std::int16_t CheckSendBuff() = 0;
  virtual void GetSendBuff(PropOutput& out) = 0;
  // 1 when the settlement figures are ready (and filled in).
  virtual std::int16_t GetScoreInfo(PropScoreInfo& info) = 0;
  virtual void InitShowNext(bool show) = 0;
  virtual void FixBuffPos() = 0;

  // The members the dispatcher calls. A plug-in that has no use for one leaves the default,
  // which accepts the call and does nothing.
  // A player's profile for the plug-in's seat display; false: the client shuts it down.
  virtual bool SetUserinfo(const std::string& /*nickname*/, const std::string& /*account*/,
                           std::uint8_t /*seatBit*/, int /*position*/, bool /*credit*/, std::uint8_t /*sex*/,
                           const std::string& /*title*/, const std::string& /*face*/) {
    return true;
  }
  // Kind 2: the seat at `position` is shown (on) or cleared.
  virtual void rec_state(int /*kind*/, bool /*on*/, int /*position*/) {}
  virtual void ClearUser(int /*position*/) {}
  virtual void Ainit(const std::string& /*file*/) {}
  virtual void InitShowEnd() {}
};

// Shuts the plug-in down and forgets it (PropState back to 0).
void ExitGameDll(Client& c, int code);

// The plug-in's outputs on the table (not built yet: they show nothing).
void ShowPropText(Client& c, std::string& text);
void ShowPropMsg(Client& c, std::string& text, std::vector<std::int32_t>& geometry, std::vector<std::int32_t>& style);
// The treasure-chest pick and one main-tick step of its countdown (not built yet: no chest).
void StartBaoXiang(Client& c);
void ChestCountdownStep(Client& c);

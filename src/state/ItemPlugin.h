#pragma once
// The item plug-in as the rest of the client calls it: late-bound members of one object,
// created when the player's profile arrives and shut down when the table is left.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Picture.h"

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

// What the plug-in reports for the settlement (GetScoreInfo), by relative seat: the score
// lines joined by "|", the gold won or lost, and texts[seat][0] the line prefix,
// texts[seat][1] the item texts joined by "|". A seat with a prefix or item texts is rewarded.
struct PropScoreInfo {
  std::array<std::string, 4> lines;
  std::array<double, 4> gold{};
  std::array<std::array<std::string, 2>, 4> texts;
};

// The treasure chests as the plug-in lays them out (GetBaoInfo), in pixels of the table surface.
struct ChestGeometry {
  std::array<std::array<std::int32_t, 2>, 15> ChestSlots{};     // left, top of each slot
  std::array<std::int32_t, 2> ChestCentre{};                    // where a chest opens
  std::array<std::array<std::int32_t, 2>, 4> ChestSeatEnds{};   // where an opened chest flies, by seat
  std::array<std::int32_t, 2> ChestLabelAnchor{};               // x of the centre, y of the top of the label
  std::array<std::int16_t, 2> ChestTiming{};                    // animation tick in ms, number of steps
  rt::Picture ChestClosedPicture;
  std::array<std::int32_t, 2> ChestClosedSize{};
  rt::Picture ChestOpenPicture;
  std::array<std::int32_t, 2> ChestOpenSize{};
};

class ItemPlugin {
 public:
  virtual ~ItemPlugin() = default;
  // Link state changes: (3, true) link up, (3, false) link lost.
  virtual void rec_state(int kind, bool on) = 0;
  // A packet the client does not handle itself, whole.
  virtual void Rec_MSG(const std::array<std::uint8_t, 272>& packet) = 0;
  // Shuts the plug-in down (its InitExit): code 1 when the program ends, else 0.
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

  // Creation and the chest pick.
  // Starts the plug-in for the player; true when it is ready. `scaleMode` 1 on the full-size
  // table, 2 on the small one.
  virtual bool Initdll(const std::string& /*account*/, const std::string& /*credential*/, std::int32_t /*window*/,
                       int /*scaleMode*/, int /*initArg*/) {
    return true;
  }
  // The chests' places and pictures; true when the plug-in offers the chest pick.
  virtual bool GetBaoInfo(ChestGeometry& /*geometry*/) { return false; }
  // Its opening animation (which 1) on or off.
  virtual void ShowGif(int /*which*/, bool /*on*/) {}
  virtual void UpdataMyProp(bool /*on*/) {}
};

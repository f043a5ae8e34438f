/*
 * Turns design pixels into screen sizes at the current scale, guards each hand slot access by
 * index, and names and plays the voice clips. SetHandSizes passes through SetSideSizes to ScaledX
 * and ScaledY, so the per-seat size table in the table state holds sizes already scaled.
 */
#include "moves/MoveHelpers.h"

#include "state/Client.h"
#include "runtime/Errors.h"
#include "runtime/Vb.h"
#include "table/TileModel.h"
#include "sound/Sound.h"

// At scale 1.5 a width of 48 gives 72, and 35 gives 52.5, which goes to the even 52.
std::int16_t ScaledX(const Client& c, double design) {
  return rt::toInt16(design * static_cast<double>(c.win.ScaleX));
}

std::int16_t ScaledY(const Client& c, double design) {
  return rt::toInt16(design * static_cast<double>(c.win.ScaleY));
}

void SetSideSizes(Client& c, const std::array<int, 4>& widths, const std::array<int, 4>& heights) {
  for (int p = 0; p < 4; ++p) {
    c.table.SideTileWidth[p] = ScaledX(c, widths[p]);
    c.table.SideTileHeight[p] = ScaledY(c, heights[p]);
  }
}

void SetHandSizes(Client& c) { SetSideSizes(c, kStandingTileWidths, kStandingTileHeights); }

namespace {

void CheckSlot(int k) {
  if (k < 0 || k >= kSlots) throw rt::RuntimeFault("Slots: index " + std::to_string(k) + " past the hand");
}

}  // namespace

HandSlot& SlotAt(PlayerRecord& r, int k) {
  CheckSlot(k);
  return r.Slots[static_cast<std::size_t>(k)];
}

const HandSlot& SlotAt(const PlayerRecord& r, int k) {
  CheckSlot(k);
  return r.Slots[static_cast<std::size_t>(k)];
}

rt::Image& Tile(Client& c, int image) { return c.main().MJ_Image(image); }

std::string VoiceFile(const Client& c, int p, const std::string& clip) {
  // The mask keeps the index inside the four seats whatever p is.
  const PlayerInfoRecord& info = c.table.PlayerInfos[p & 3];
  return c.win.VoiceFolder + "v" + info.VoiceDialect + info.VoiceKind + std::to_string(info.Sex) +
         std::to_string(info.VoiceByte) + clip;
}

void PlayOwnVoice(Client& c, const std::string& clip) {
  if (!IsSet(c.win.SoundOn)) return;
  PlaySound(c, VoiceFile(c, 0, clip), 0);
  SetSoundVolume(c, 3000);
}

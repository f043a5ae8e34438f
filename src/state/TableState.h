#pragma once
// The vocabulary of the table: tile codes, seats, hand records, and the hand-level state that
// the table layout and the tile moves share.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/Flag.h"
#include "state/LinkState.h"
#include "state/TileCodes.h"

constexpr int kWallSize = 136;
constexpr int kSlots = 19;

// HandSlot states.
namespace slot {
constexpr std::int16_t Empty = 0, InHand = 1, Chow = 2, Pong = 3, ExposedKong = 4, ConcealedKong = 5,
                       AddedKongTile = 6;
}

struct HandSlot {
  std::int16_t State = slot::Empty;
  std::int16_t Tile = 0;    // TileCode, 0 none
  std::int16_t Image = -1;  // MJ_Image index, -1 none
};

struct PlayerRecord {
  std::string Account;
  std::int32_t ResultAmount = 0;
  std::uint8_t SeatBit = 0;  // 0: no seat
  std::int16_t IsDealer = 0;
  std::int16_t RiverX = 0, RiverY = 0;
  std::int16_t RiverRowX = 0, RiverRowY = 0;
  std::int16_t HandX = 0, HandY = 0;
  std::array<HandSlot, kSlots> Slots{};
  std::int16_t MeldEnd = 0;
  std::int16_t HandStart = 0;
  std::int16_t HandCount = 0;
  std::int16_t WildCount = 0;
  std::int16_t IndicatorCount = 0;
  std::int16_t RedAsideCount = 0;
  std::int16_t SpecialAsideCount = 0;
};

// The twelve picture-id tables: decimal texts of resource ids; "1500" names no picture.
struct PictureTables {
  std::array<std::string, 20> ButtonPictureIds;
  std::array<std::string, 3> MiscPictureIds;
  std::array<std::string, 180> TilePictureIds;
  std::array<std::string, 18> ClaimPictureIds;
  std::array<std::string, 16> DicePictureIds;
  std::array<std::string, 8> WordPictureIds;
  std::array<std::string, 20> AvatarPictureIds;
  std::array<std::string, 8> DialogPictureIds;
  std::array<std::string, 4> CompassPictureIds;
  std::array<std::string, 8> ChallengePictureIds;
  std::array<std::string, 12> BubblePictureIds;
  std::array<std::string, 6> SmallDicePictureIds;
};

// Program-wide state of the table and of the hand being played.
struct TableState {
  std::array<PlayerRecord, 4> Players{};
  PictureTables pics;

  std::int16_t WallFront = 0;
  std::int16_t WallBack = 0;
  std::int16_t DrawFromFront = -1;
  std::int16_t WildTile = 0;
  std::optional<std::int16_t> IndicatorTile;  // empty until the first reveal
  std::int16_t IndicatorPos = 0;
  std::int16_t WallTailPos = 0;
  std::int16_t LastDiscardTile = 0;
  std::int16_t LastDiscardImage = -1;
  std::uint8_t LastDiscardSeat = 0;
  std::array<std::int16_t, 4> SideTileWidth{};
  std::array<std::int16_t, 4> SideTileHeight{};
  std::int16_t DealState = -1;
  std::int16_t SingleDraws = 0;
  std::int16_t KongCount = 0;
  std::int16_t BackReachedIndicator = 0;
  std::int16_t CentreTakenByKong = 0;
  std::int16_t WinnerSeat = -1;
  // Columns 1..3 by relative seat (column 0 unused), 19 rows of tile codes.
  std::array<std::array<std::int16_t, 19>, 4> RevealedTiles{};
  // By relative seat: rows 0..3 Red dragons, rows 4..7 special tiles put aside above the hand.
  std::array<std::array<std::int16_t, 8>, 4> PutAsideImages{};
  std::array<std::int16_t, 24> Seat3RiverImages{};
  std::int16_t Seat3RiverCount = 0;
  // By relative seat, rows 0..26.
  std::array<std::array<std::int16_t, 27>, 4> KongTable{};
  std::array<std::int16_t, 10> KongChoices{};
  std::array<std::int16_t, 8> ChowChoices{};
  std::int16_t WindKongChoice = -1;
  std::int16_t DragonKongChoice = -1;
  std::uint8_t SpecialKongDeclared = 0;
  std::int16_t BlinkCount = 0;
  std::int16_t ClaimAnswered = 0;
  std::int16_t BubbleShown = 0;

  // The hand and the seats, as the dispatcher records them from the server's commands.
  std::int16_t BlinkTicks = 0;
  std::int16_t BubbleTicks = 0;
  std::int16_t OwnPromptOpen = 0;
  std::int16_t ActionReset = 0;
  std::int16_t BubbleSpeakIndex = 0;
  std::int16_t OthersPresent = 0;
  std::int16_t TableBroken = 0;
  std::array<std::int16_t, 4> HandDice{};
  std::int16_t HandNumber = 0;
  std::int16_t OfferedKongMask = 0;
  std::array<std::int16_t, 7> ClaimOffered{};
  std::int16_t MustDiscard = 0;
  std::uint8_t SpecialKongWindow = 0;
  // Entry 0 counts the own draws after a declared special set, entries 1 to 4 hold them.
  std::array<std::uint8_t, 5> SpecialKongDraws{};
  std::int16_t ShangTaiDone = 0;
  std::int16_t DubaoSelect = 0;
  std::array<std::int16_t, 15> DubaoTiles{};
  std::array<std::int16_t, 4> DubaoSeats{};
  // By relative seat: 上台 and 独暴 tiles laid out; the img_ShangTai images in use at the table.
  std::array<std::int16_t, 4> ShangTaiCount{};
  std::int16_t ShangTaiImages = 0;
  std::int16_t ChanPending = 0;
  std::int16_t ChanThisHand = 0;
  std::int16_t BlinkOn = 0;
  std::int16_t BlinkImagePrev = -1;
  std::int16_t AtTable = 0;
  std::int16_t HandStarted = 0;
  std::int16_t HandInProgress = 0;
  std::int16_t ProfilesPending = 0;
  std::int16_t NamesReceived = 0;
  std::array<std::string, 4> SeatNames;
  std::array<std::int32_t, 4> SeatWealth{};
  std::int32_t WealthMultiplier = 0;
  // (suit index, rank - 1)
  std::array<std::array<std::int16_t, 9>, 4> SeenTiles{};
  // The dispatcher: profiles and seating.
  std::array<PlayerInfoRecord, 4> PlayerInfos;
  std::array<BoardPlayer, 4> BoardPlayers;
  std::array<Packet272, 4> PlayerBlocks{};  // onlooker: the first four profile packets
  std::array<std::int16_t, 4> MaleVoiceTaken{}, FemaleVoiceTaken{};
  // Hand start.
  std::int16_t DiceDoubling = 0;
  std::string WealthText;
  std::array<std::int16_t, 4> KickFlag{};
  // 上台 places by relative seat: the img_ShangTai index shown at each.
  std::array<std::array<std::int16_t, 8>, 4> ShangTaiSlots{};
  std::uint8_t DealerSeatBit = 0;
  std::array<std::int16_t, 2> Dice{};

  // The seat shuffle before the first hand.
  std::string ShufflePageUrl;
  std::int16_t ShufflePending = 0;
  std::int16_t ShuffleRunning = 0;
  std::int16_t ShuffleFrame = 0;
  std::int16_t RandomSeatMode = 0;
  std::array<std::string, 4> ShuffleFrames;

  // A table restore after a reconnection.
  std::array<std::int16_t, 4> RestoreFaceDown{};
  std::int16_t RestoreTaken = 0;
  std::int16_t RestoreMaxTaken = 0;
  std::int16_t RestoreDone = 0;
  std::int16_t RestoreMinBack = 0;
  // -1 from a restore header until its fourth seat record (or the next reset of the seats):
  // only then does a seat record lay tiles.
  std::int16_t RestoreOpen = 0;
};


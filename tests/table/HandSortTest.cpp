/*
 * Arranges hands with SortHand and checks the order of the tiles, the wild and indicator counts,
 * and the pictures and stacking of the tile images. The fixture lays tiles into consecutive slots
 * on known images, so a test can tell which tile and picture ended up in which slot. The indicator
 * tile, the wild tile and DealState steer the result and are set before the call. SortTiles, which
 * works on a plain array, is checked at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TableFixture.h"
#include "runtime/Errors.h"
#include "table/PictureTables.h"
#include "table/HandSort.h"
#include "table/TileModel.h"

namespace {

using tabletest::Table;

struct SortFixture : ::testing::Test {
  Table tb;
  // Puts the tiles into the seat's concealed slots from HandStart, on images 40, 41, ...
  void deal(int seat, std::vector<std::int16_t> tiles, int handStart = 4) {
    // Sets the count along with the slots, because the readers below take their range from
    // HandStart and HandCount. Dealing again to a seat overwrites the slots from the start, but
    // leaves later ones as they were.
    PlayerRecord& p = tb.c.table.Players[seat];
    p.HandStart = static_cast<std::int16_t>(handStart);
    p.HandCount = static_cast<std::int16_t>(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
      p.Slots[handStart + i] = {slot::InHand, tiles[i], static_cast<std::int16_t>(40 + i)};
  }
  std::vector<std::int16_t> hand(int seat) {
    const PlayerRecord& p = tb.c.table.Players[seat];
    std::vector<std::int16_t> out;
    for (int i = p.HandStart; i < p.HandStart + p.HandCount; ++i) out.push_back(p.Slots[i].Tile);
    return out;
  }
  // Read together with hand(), this shows whether a sort moved tiles between slots or moved the
  // images with them.
  std::vector<std::int16_t> images(int seat) {
    const PlayerRecord& p = tb.c.table.Players[seat];
    std::vector<std::int16_t> out;
    for (int i = p.HandStart; i < p.HandStart + p.HandCount; ++i) out.push_back(p.Slots[i].Image);
    return out;
  }
  // The picture's GIF id, comparable with face(); an image that was never pictured gives 0.
  int pictureOf(int image) { return tb.pictureOf(tb.m.MJ_Image(image)); }
  // GIF id of a tile face in a view.
  static int face(int view, std::int16_t tile) { return 201 + PictureIndexOf(view, tile); }
};

TEST_F(SortFixture, DisplayOrderDotsCharactersBambooHonours) {
  // One tile of each group arrives out of order: 9p must pass 1m and 3s although its number is
  // higher, since the group counts before the number.
  deal(0, {"3s"_t, "9p"_t, "1m"_t, "E"_t, "2p"_t});
  SortHand(tb.c, 0, 5);
  EXPECT_EQ(hand(0), (std::vector<std::int16_t>{"2p"_t, "9p"_t, "1m"_t, "3s"_t, "E"_t}));
  EXPECT_EQ(images(0), (std::vector<std::int16_t>{40, 41, 42, 43, 44})) << "images keep their slots";
}

TEST_F(SortFixture, IndicatorTilesFirstThenWildTilesThenTheRest) {
  tb.c.table.IndicatorTile = "5m"_t;
  tb.c.table.WildTile = "6m"_t;
  // By the plain order 1p would lead. The indicator 5m goes first, then both 6m as wild tiles, and
  // 1p and E follow in plain order.
  deal(0, {"6m"_t, "1p"_t, "5m"_t, "6m"_t, "E"_t});
  SortHand(tb.c, 0, 5);
  EXPECT_EQ(hand(0), (std::vector<std::int16_t>{"5m"_t, "6m"_t, "6m"_t, "1p"_t, "E"_t}));
  EXPECT_EQ(tb.c.table.Players[0].IndicatorCount, 1);
  EXPECT_EQ(tb.c.table.Players[0].WildCount, 2);
}

TEST_F(SortFixture, IndicatorBeforeAWildTileThatWouldSortFirst) {
  tb.c.table.IndicatorTile = "Rd"_t;
  tb.c.table.WildTile = "1p"_t;
  // The hand starts at slot 7, as after melds, and fills slots 7 to 13. Rd is an honour and would
  // sort last, 1p would sort first, yet the two indicators must stand before the two wild tiles.
  deal(0, {"5p"_t, "Rd"_t, "1p"_t, "3s"_t, "1p"_t, "Rd"_t, "1m"_t}, 7);
  SortHand(tb.c, 0, 7);
  EXPECT_EQ(hand(0), (std::vector<std::int16_t>{"Rd"_t, "Rd"_t, "1p"_t, "1p"_t, "5p"_t, "1m"_t, "3s"_t}));
}

TEST_F(SortFixture, BeforeTheFirstRevealNothingCountsAsWildOrIndicator) {
  // The indicator is optional, and having no value is different from holding tile 0.
  ASSERT_FALSE(tb.c.table.IndicatorTile.has_value());
  deal(0, {"E"_t, "1p"_t});
  tb.c.table.Players[0].IndicatorCount = 3;  // left from an earlier hand
  SortHand(tb.c, 0, 2);
  EXPECT_EQ(hand(0), (std::vector<std::int16_t>{"1p"_t, "E"_t}));
  EXPECT_EQ(tb.c.table.Players[0].IndicatorCount, 0);
  EXPECT_EQ(tb.c.table.Players[0].WildCount, 0);
}

// While the hand is dealt every own image is re-pictured; afterwards only those whose tile
// changed, but every image comes to the front in slot order.
TEST_F(SortFixture, OwnHandRepicturesOnlyChangedSlotsAfterTheDeal) {
  deal(0, {"2p"_t, "9p"_t, "1m"_t, "3s"_t, "E"_t});
  // -1 stands for a deal still running and 1 for one that is over.
  tb.c.table.DealState = -1;
  SortHand(tb.c, 0, 5);
  // Own tiles use view 4, the upright faces, and not the view equal to the seat number.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pictureOf(40 + i), face(4, hand(0)[static_cast<std::size_t>(i)]));
  EXPECT_TRUE(tb.m.MJ_Image(44).Visible);

  // After the deal: mark every image with a picture of its own, swap two tiles, arrange again.
  tb.c.table.DealState = 1;
  // Ids 600 to 604 are no tile faces, so an image that still shows its mark was not re-pictured.
  for (int i = 0; i < 5; ++i) tb.m.MJ_Image(40 + i).setPicture(tb.t.v.pictures.byId(600 + i));
  PlayerRecord& own = tb.c.table.Players[0];
  // Slots 5 and 6 are the second and third tiles, on images 41 and 42. The sort swaps them back,
  // so just these two slots change and get a new face.
  std::swap(own.Slots[5].Tile, own.Slots[6].Tile);  // "9p"_t and "1m"_t
  // Sends image 43 to the back, so that the order check below fails unless the sort raises
  // unchanged images too.
  tb.m.MJ_Image(43).ZOrder(1);
  SortHand(tb.c, 0, 5);
  EXPECT_EQ(hand(0), (std::vector<std::int16_t>{"2p"_t, "9p"_t, "1m"_t, "3s"_t, "E"_t}));
  EXPECT_EQ(pictureOf(40), 600);
  EXPECT_EQ(pictureOf(41), face(4, "9p"_t));
  EXPECT_EQ(pictureOf(42), face(4, "1m"_t));
  EXPECT_EQ(pictureOf(43), 603);
  EXPECT_EQ(pictureOf(44), 604);
  std::vector<int> order = tb.tileOrder();
  // The end of the list is the front of the stack.
  EXPECT_EQ(std::vector<int>(order.end() - 5, order.end()), (std::vector<int>{40, 41, 42, 43, 44}));
}

TEST_F(SortFixture, AHandRestoredFaceDownTurnsFaceUpAtItsFirstSort) {
  deal(0, {"2p"_t, "9p"_t, "1m"_t, "3s"_t, "E"_t});
  tb.c.table.DealState = 1;  // the deal is long over
  // The tiles are already in order, so no slot changes. Re-picturing changed slots alone would
  // leave these backs showing.
  for (int i = 0; i < 5; ++i) ShowTile(tb.c, static_cast<std::int16_t>(40 + i), StandingBack(0));
  SortHand(tb.c, 0, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pictureOf(40 + i), face(4, hand(0)[static_cast<std::size_t>(i)])) << i;
}

TEST_F(SortFixture, OtherSeatsAlwaysRepictureWithTheirLyingFaces) {
  for (int seat = 1; seat <= 3; ++seat) {
    // The three seats take turns on images 40 to 42, so the pictures and the stacking order are
    // set up anew in each round.
    deal(seat, {"E"_t, "2p"_t, "3s"_t});
    tb.c.table.DealState = 1;
    for (int i = 0; i < 3; ++i) tb.m.MJ_Image(40 + i).setPicture(tb.t.v.pictures.byId(600));
    std::vector<int> before = tb.tileOrder();
    SortHand(tb.c, static_cast<std::uint8_t>(seat), 3);
    EXPECT_EQ(hand(seat), (std::vector<std::int16_t>{"2p"_t, "3s"_t, "E"_t}));
    // Here the view is the seat number itself, 1 to 3.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pictureOf(40 + i), face(seat, hand(seat)[static_cast<std::size_t>(i)]));
    EXPECT_EQ(tb.tileOrder(), before) << "another seat's arrangement keeps the stacking order";
  }
}

TEST_F(SortFixture, EmptyAndSingleRanges) {
  deal(0, {"2p"_t});
  tb.c.table.WildTile = "2p"_t;
  tb.c.table.Players[0].WildCount = 4;
  // A count of 0 still resets the wild count from 4 to 0, although no tile is looked at.
  SortHand(tb.c, 0, 0);
  EXPECT_EQ(tb.c.table.Players[0].WildCount, 0);
  EXPECT_EQ(pictureOf(40), 0) << "nothing pictured";
  SortHand(tb.c, 0, 1);
  EXPECT_EQ(tb.c.table.Players[0].WildCount, 1);
  EXPECT_EQ(pictureOf(40), face(4, "2p"_t));
}

TEST_F(SortFixture, ARangePastTheLastSlotIsARuntimeFault) {
  // Starting at 17, three tiles would need slots 17, 18 and 19, and the last slot is 18.
  deal(0, {"2p"_t}, 17);
  EXPECT_THROW(SortHand(tb.c, 0, 3), rt::RuntimeFault);
}

TEST(SortTilesTest, SortsTheFirstCountTiles) {
  std::array<std::int16_t, 5> t{"3s"_t, "1p"_t, "3s"_t, "E"_t, "2m"_t};
  SortTiles(t, 5);
  EXPECT_EQ(t, (std::array<std::int16_t, 5>{"1p"_t, "2m"_t, "3s"_t, "3s"_t, "E"_t}));
  std::array<std::int16_t, 5> u{"3s"_t, "1p"_t, "E"_t, "9p"_t, "2m"_t};
  // A count below the array's size leaves the tail alone: 9p and 2m stay last although both belong
  // before E. A count of 6 for five tiles is a fault.
  SortTiles(u, 3);
  EXPECT_EQ(u, (std::array<std::int16_t, 5>{"1p"_t, "3s"_t, "E"_t, "9p"_t, "2m"_t}));
  EXPECT_THROW(SortTiles(u, 6), rt::RuntimeFault);
}

}  // namespace

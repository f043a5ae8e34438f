/*
 * Pins the tables that turn a picture index into a resource id, and the loading and showing built
 * on them. The tables are filled when a test client is created and depend on its scale, so the
 * tests read them straight from a new client. Later tests follow an id into an image control,
 * where an id without a picture must change nothing. The last test asks the picture store directly
 * for the sizes of the pictures.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/TestClient.h"
#include "table/PictureTables.h"

namespace {

// Table entries are text. One that does not begin with a number makes stoi throw, which fails the
// test.
int num(const std::string& s) { return std::stoi(s); }

TEST(PictureTablesTest, TablesAtFullScale) {
  TestClient t(1.0f);
  const PictureTables& p = t.c.table.pics;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(num(p.ButtonPictureIds[i]), 101 + i);
  EXPECT_EQ(p.MiscPictureIds[2], "125");
  EXPECT_EQ(p.TilePictureIds[0], "201");
  // Five views of 36 pictures follow each other, so index 151 is view 4 (4 x 36 = 144) plus 7, and
  // its id is 201 + 151 = 352.
  EXPECT_EQ(p.TilePictureIds[151], "352");
  EXPECT_EQ(p.TilePictureIds[179], "380");
  // 1500 marks an index without a picture; loading it returns 0, as a later test shows. From index
  // 3 on the id is 141 plus the index.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.ClaimPictureIds[i], "1500");
  EXPECT_EQ(p.ClaimPictureIds[3], "144");
  EXPECT_EQ(p.ClaimPictureIds[17], "158");
  EXPECT_EQ(p.DicePictureIds[0], "161");
  EXPECT_EQ(p.DicePictureIds[15], "176");
  EXPECT_EQ(p.WordPictureIds[0], "1500");
  EXPECT_EQ(p.WordPictureIds[1], "184");
  EXPECT_EQ(p.WordPictureIds[7], "190");
  EXPECT_EQ(p.AvatarPictureIds[9], "200");
  // The ids are not continuous: they run up to 200 at index 9 and go on from 401 at index 10. Code
  // must go through the table and not add an offset to the first id.
  EXPECT_EQ(p.AvatarPictureIds[10], "401");
  EXPECT_EQ(p.AvatarPictureIds[19], "410");
  EXPECT_EQ(p.DialogPictureIds[0], "130");
  EXPECT_EQ(p.DialogPictureIds[7], "137");
  EXPECT_EQ(p.CompassPictureIds[3], "129");
  EXPECT_EQ(p.ChallengePictureIds[7], "437");
  EXPECT_EQ(p.BubblePictureIds[8], "428");
  // A second gap, from 428 at index 8 to 440 at index 9.
  EXPECT_EQ(p.BubblePictureIds[9], "440");
  EXPECT_EQ(p.BubblePictureIds[11], "442");
  EXPECT_EQ(p.SmallDicePictureIds[5], "605");
}

TEST(PictureTablesTest, SmallScaleChangesOnlyTheButtonBar) {
  TestClient full(1.0f), small(0.78125f);
  const PictureTables& p = small.c.table.pics;
  EXPECT_EQ(p.ButtonPictureIds[0], "101");
  EXPECT_EQ(p.ButtonPictureIds[1], "102");
  // Index 2 gives 381 and index 19 gives 398, where the full scale has 103 to 120. The first two
  // buttons keep their ids at both scales.
  for (int i = 2; i < 20; ++i) EXPECT_EQ(num(p.ButtonPictureIds[i]), 379 + i);
  EXPECT_EQ(p.TilePictureIds, full.c.table.pics.TilePictureIds);
  EXPECT_EQ(p.BubblePictureIds, full.c.table.pics.BubblePictureIds);
  EXPECT_EQ(p.AvatarPictureIds, full.c.table.pics.AvatarPictureIds);
}

TEST(PictureTablesTest, LoadingNoPictureLeavesTheTargetAsItWas) {
  TestClient t;
  rt::Image& img = t.main().Words;
  // A real picture is loaded first, since an empty image could not show that a failed load left
  // the old one in place.
  ASSERT_EQ(LoadGifPicture(t.c, 184, "GIF", img), 1);
  rt::Picture before = img.picture();
  EXPECT_EQ(before.id(), 184);
  EXPECT_EQ(LoadGifPicture(t.c, PictureId(t.c.table.pics.WordPictureIds[0]), "GIF", img), 0);
  EXPECT_EQ(LoadGifPicture(t.c, PictureId(t.c.table.pics.ClaimPictureIds[2]), "GIF", img), 0);
  // The type is part of the lookup: number 184 exists as a GIF, but not under this type.
  EXPECT_EQ(LoadGifPicture(t.c, 184, "BMP", img), 0);
  EXPECT_EQ(img.picture(), before);
}

TEST(PictureTablesTest, ShowTilePicturesAndShowsWithoutMoving) {
  TestClient t;
  MainForm& m = t.main();
  // Elements of the control array are created on demand, so image 5 has to be loaded before it is
  // used.
  m.MJ_Image.Load(5);
  rt::Image& img = m.MJ_Image(5);
  img.Move(100, 200, 36, 50);
  // ShowTile takes the table index, not the resource id. Picture 352 is 50 x 77 by nature, yet the
  // image stays at the 36 x 50 set above.
  ShowTile(t.c, 5, 151);
  EXPECT_TRUE(img.Visible);
  EXPECT_EQ(img.picture().id(), 352);
  EXPECT_EQ(img.Left, 100);
  EXPECT_EQ(img.Width, 36);  // stretched: keeps its size
  // Valid indexes end at 179, so 180 is the first one refused.
  EXPECT_THROW(ShowTile(t.c, 5, 180), rt::RuntimeFault);
}

// Every picture the client names is in the program at its natural size.
TEST(PictureTablesTest, EveryPictureOfTheInventoryAtItsNaturalSize) {
  rt::PictureStore store;
  // Later assignments replace earlier ones, so exceptions to a range, such as 192 below, must come
  // after it.
  std::map<int, std::pair<int, int>> sizes;
  auto range = [&](int from, int to, int w, int h) {
    for (int id = from; id <= to; ++id) sizes[id] = {w, h};
  };
  range(101, 102, 48, 30);
  range(103, 120, 55, 31);
  range(450, 451, 55, 31);
  range(381, 398, 43, 24);
  range(123, 125, 82, 80);
  range(126, 129, 77, 77);
  range(130, 133, 70, 29);
  range(134, 137, 64, 26);
  // In each group of three the last picture is two pixels taller: 146, 149, 152 and 155 are 71
  // high.
  for (int id = 144; id <= 155; ++id) sizes[id] = {50, (id - 144) % 3 == 2 ? 71 : 69};
  range(156, 158, 70, 28);
  range(161, 166, 50, 56);
  sizes[184] = {56, 56};
  sizes[185] = {58, 58};
  sizes[186] = sizes[189] = {78, 38};
  sizes[187] = sizes[447] = {84, 27};
  sizes[188] = {83, 27};
  sizes[190] = {43, 32};
  range(191, 200, 85, 90);
  range(401, 410, 85, 90);
  sizes[192] = {87, 92};
  // One row per view, as width and height. Offsets 7 and 8 of a view take their sizes from the
  // other two tables.
  const int face[5][2] = {{50, 58}, {59, 46}, {34, 37}, {59, 46}, {50, 77}};
  const int standing[5][2] = {{50, 77}, {33, 66}, {34, 50}, {34, 66}, {50, 77}};
  const int lying[5][2] = {{38, 56}, {50, 44}, {33, 37}, {50, 44}, {38, 56}};
  for (int view = 0; view < 5; ++view)
    for (int i = 0; i < 36; ++i) {
      // The highest id is 201 + 4 x 36 + 35 = 380, which matches index 179 of the tile table.
      int id = 201 + view * 36 + i;
      if (i == 7) sizes[id] = {standing[view][0], standing[view][1]};
      else if (i == 8) sizes[id] = {lying[view][0], lying[view][1]};
      else sizes[id] = {face[view][0], face[view][1]};
    }
  range(420, 425, 130, 102);
  range(426, 428, 215, 141);
  range(430, 437, 66, 38);
  range(452, 455, 66, 38);
  range(440, 442, 93, 116);
  range(445, 446, 50, 77);
  range(456, 457, 114, 37);
  range(500, 503, 57, 13);
  range(504, 505, 50, 71);
  sizes[506] = {84, 27};
  sizes[507] = {78, 38};
  range(600, 605, 24, 24);
  for (const auto& [id, wh] : sizes) {
    rt::Picture p = store.byId(id);
    // Stops at the first missing picture, as an empty one has no size worth comparing.
    ASSERT_FALSE(p.empty()) << id;
    EXPECT_EQ(p.width(), wh.first) << id;
    EXPECT_EQ(p.height(), wh.second) << id;
  }
  for (int id = 167; id <= 176; ++id) {  // the tumbling frames: between 45 x 44 and 58 x 56
    rt::Picture p = store.byId(id);
    ASSERT_FALSE(p.empty()) << id;
    EXPECT_TRUE(p.width() >= 45 && p.width() <= 58 && p.height() >= 44 && p.height() <= 56) << id;
  }
}

}  // namespace

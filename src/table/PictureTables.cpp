/*
 * Turns small picture indexes into pictures on controls by way of resource ids kept as decimal
 * text. InitPictureTables has to run before ShowTile, and after ScaleX is set. ShowTile then looks
 * up the text, PictureId makes it a number, and LoadGifPicture fetches the picture from the store.
 */
#include "table/PictureTables.h"

#include "state/Client.h"
#include "runtime/Vb.h"

namespace {
std::string id(int n) { return std::to_string(n); }
}  // namespace

void InitPictureTables(Client& c) {
  PictureTables& t = c.table.pics;
  bool fullScale = c.win.ScaleX == 1.0f;
  // Off full scale, entries 2 to 19 take ids 381 to 398, while entries 0 and 1 keep 101 and 102.
  for (int i = 0; i < 20; ++i) t.ButtonPictureIds[i] = id(fullScale || i < 2 ? 101 + i : 379 + i);
  for (int i = 0; i < 3; ++i) t.MiscPictureIds[i] = id(123 + i);
  for (int i = 0; i < 180; ++i) t.TilePictureIds[i] = id(201 + i);
  for (int i = 3; i < 18; ++i) t.ClaimPictureIds[i] = id(141 + i);
  for (int i = 0; i < 3; ++i) t.ClaimPictureIds[i] = "1500";
  for (int i = 0; i < 16; ++i) t.DicePictureIds[i] = id(161 + i);
  for (int i = 1; i < 8; ++i) t.WordPictureIds[i] = id(183 + i);
  t.WordPictureIds[0] = "1500";
  for (int i = 0; i < 20; ++i) t.AvatarPictureIds[i] = id(i < 10 ? 191 + i : 391 + i);
  for (int i = 0; i < 8; ++i) t.DialogPictureIds[i] = id(130 + i);
  for (int i = 0; i < 4; ++i) t.CompassPictureIds[i] = id(126 + i);
  for (int i = 0; i < 8; ++i) t.ChallengePictureIds[i] = id(430 + i);
  for (int i = 0; i < 9; ++i) t.BubblePictureIds[i] = id(420 + i);
  // The ids jump to 440 to 442 here, as 430 to 437 belong to the challenge pictures.
  for (int i = 9; i < 12; ++i) t.BubblePictureIds[i] = id(431 + i);
  for (int i = 0; i < 6; ++i) t.SmallDicePictureIds[i] = id(600 + i);
}

int PictureId(const std::string& element) {
  double v = rt::leadingNumber(element);
  // The range test guards the cast, since converting a double that int cannot hold is undefined; a
  // value that fails it gives 0.
  return v >= 0 && v < 1e6 ? static_cast<int>(v) : 0;
}

// The picture is taken from the program's own store directly; no temporary file is needed.
std::int16_t LoadGifPicture(Client& c, int id, const std::string& resType, rt::Image& target) {
  if (resType != "GIF") return 0;
  rt::Picture p = c.rt.pictures.byId(id);
  if (p.empty()) return 0;
  target.setPicture(p);
  return 1;
}

std::int16_t LoadGifPicture(Client& c, int id, const std::string& resType, rt::PictureBox& target) {
  if (resType != "GIF") return 0;
  rt::Picture p = c.rt.pictures.byId(id);
  if (p.empty()) return 0;
  target.Picture = p;
  return 1;
}

void ShowTile(Client& c, std::int16_t image, std::int16_t pic) {
  if (pic < 0 || pic >= 180) throw rt::RuntimeFault("ShowTile: picture index past the table");
  rt::Image& img = c.main().MJ_Image(image);
  // The result is ignored, so after a failed load the image still becomes visible, with its former
  // picture.
  LoadGifPicture(c, PictureId(c.table.pics.TilePictureIds[pic]), "GIF", img);
  img.Visible = true;
}

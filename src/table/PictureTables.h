#pragma once
// The picture-id tables, the loader that puts a resource picture into a control, and the tile
// picture of an image.
#include <cstdint>
#include <string>

#include "runtime/Controls.h"

struct Client;

// Fills the twelve tables once the scale is known.
void InitPictureTables(Client& c);
// Puts resource picture `id` of type `resType` into the target: 1 on success, 0 on any failure
// (an id that names no resource, such as 1500), in which case the target keeps its picture.
std::int16_t LoadGifPicture(Client& c, int id, const std::string& resType, rt::Image& target);
std::int16_t LoadGifPicture(Client& c, int id, const std::string& resType, rt::PictureBox& target);
// The id of a table element ("1500" and other texts convert like the runtime's Val).
int PictureId(const std::string& element);
// Gives tile image `image` the picture of PictureIndex `pic` and shows it; neither moves nor
// resizes it.
void ShowTile(Client& c, std::int16_t image, std::int16_t pic);

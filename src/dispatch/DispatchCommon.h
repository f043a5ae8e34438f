#pragma once
// Small pieces the command handlers share: relative seats, the status ticker, the wealth
// caption, a player's voice clips and the tile pictures of a tile code.
#include <cstdint>
#include <string>

#include "runtime/Controls.h"

struct Client;

// Empties both ticker lines and puts `first` (and `second`, when not empty) into them.
void SetTicker(Client& c, const std::string& first, const std::string& second = {});
// The local clock as h:m:s without leading zeros.
std::string ClockText(const Client& c);
// The wealth caption lbwealth showing MinPositive, placed and sized for its figure
// (the layout of the profile and leaving commands), lbwealth and Imgwealth shown; or both
// hidden when no wealth rule is on.
void ShowWealthFigure(Client& c);
// Places lbwealth by the figure it shows, by the profile layout.
void PlaceWealthLabel(Client& c);
// Puts the countdown clock and its digits in the own panel, between the own avatar and the own
// name, where the own turn and the ready countdown show.
void PlaceOwnClock(Client& c);
// The voice file of relative seat k for a clip ("34.wav" style: the clip with ".wav").
std::string SeatVoiceFile(const Client& c, int k, const std::string& clip);
// The resource id of the tile's picture in a view (0..4); -1 for a code that is no tile.
int TilePicture(const Client& c, int view, std::int16_t tile);
// Gives the image the picture of that resource id; nothing for an id below 0.
void SetPictureId(Client& c, rt::Image& target, int id);
// The avatar index 0..19 of a face code (m1..m10, w1..w10).
int AvatarIndex(const std::string& face);

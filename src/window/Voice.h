#pragma once
// Voices: a player's voice clip on the voice channel of that player's seat.
#include <string>

struct Client;

// Plays the WAV file on the voice channel of relative seat s at full volume; a file that
// cannot be played is skipped.
void PlayVoice(Client& c, const std::string& path, int s);

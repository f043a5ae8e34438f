#pragma once
// The hand records file: every settled hand of the table as one INI section of "info.hx" in
// the program's folder, so that the scoreboard can show any earlier hand again. The file goes
// when the table goes idle.
#include <cstdint>
#include <string>

struct Client;

// The records file's path.
std::string RoundRecordsPath(const Client& c);
// Writes the scoreboard as it stands into the section of hand `Hand`.
void SaveRoundRecord(Client& c, std::int16_t Hand);
// Puts hand `Hand` back into the scoreboard (without showing it); hand 0 changes nothing.
void LoadRoundRecord(Client& c, std::int16_t Hand);
// Deletes the records file; one that could not be read (no regular file, too large) is left as
// it is.
void RemoveRoundRecords(const Client& c);

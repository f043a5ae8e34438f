#pragma once
// The own seat's claim answers (command 7): the meld senders copy the hand tiles the meld will
// use into the next meld's slots, then every sender queues the answer.
#include <cstdint>

struct Client;

void SendChow(Client& c, std::int16_t slotA, std::int16_t slotB);
void SendPong(Client& c, std::int16_t tile);
void SendExposedKong(Client& c, std::int16_t slot);
void SendAddedKong(Client& c, std::int16_t slot);
void SendConcealedKong(Client& c, std::int16_t slot);
// Choice is the chooser index of the set, WindKongChoice or DragonKongChoice.
void SendSpecialKong(Client& c, std::int16_t choice);
void SendWin(Client& c);

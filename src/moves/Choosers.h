#pragma once
// The chow and kong choosers: the candidates the own hand can make with the claim; a single
// one is sent at once, several are shown as small tile pictures above the claim buttons under
// a countdown of half the turn time.
#include <cstdint>

struct Client;

void ChooseChow(Client& c, std::int16_t tile);
void ChooseKong(Client& c);
// The half-time countdown of a choice, shown in the clock.
void StartChoiceCountdown(Client& c);

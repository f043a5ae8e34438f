#pragma once
// The wall build at every hand start: the 136 face-down tiles appear stack by stack on all four
// sides, the hand's kong table and counters start at 0, and the hall hears that a hand starts.
struct Client;

void BuildWall(Client& c);

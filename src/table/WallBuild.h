#pragma once
// The wall build at every hand start: the 136 face-down tiles appear stack by stack on all four
// sides, the hand's kong table and counters start at 0, and the hall hears that a hand starts.
struct Client;

// Posted to the hall window, without data, once per wall build.
constexpr int TableMsgHandStart = 1127;

void BuildWall(Client& c);

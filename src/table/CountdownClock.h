#pragma once
// The countdown clock over the table: its picture and the green seconds standing on it.
struct Client;

// Shows the clock with `seconds` in green, both controls raised, the seconds last: the clock
// picture's digit window is opaque, so the seconds stand in front of it wherever it shows. A
// claim bubble on show stays in front of the clock.
void ShowCountdownClock(Client& c, int seconds);

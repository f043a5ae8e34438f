#pragma once
// The countdown clock over the table: its picture and the green seconds standing on it.
struct Client;

// Which of the clock's two controls stands in front once it shows.
enum class ClockInFront { Seconds, Picture };

// Shows the clock with `seconds` in green, both controls raised, `front` raised last.
void ShowCountdownClock(Client& c, int seconds, ClockInFront front);

#pragma once
// The treasure-chest pick after a hand with a plug-in reward, and the item controls of the table.
#include <cstdint>

struct Client;
class MainForm;

// Starts the pick (or, with no seat rewarded, shows the report at once).
void StartBaoXiang(Client& c);
// One main-tick pass of the pick's 5-second countdown.
void ChestCountdownStep(Client& c);
// Opens the own chest `choice` (slot 0 to 4), or with -1 the chosen chests of the other seats.
void PlayBaoXiang(Client& c, std::int16_t choice);
// Slides one chest to the centre (opening) or, opened, from the centre to the seat; false when
// the pick ended during the slide (the player left the table), so the caller stops too.
bool MoveBao(Client& c, std::int16_t slot, bool opening, std::int16_t seat);
// Waits ms milliseconds by the millisecond tick count, running pending events.
void WaitMs(Client& c, std::int16_t ms);
// One step of the gold count-up label: -1 sets it up, 1 to steps - 1 count, else the end.
void ShowPropScore(Client& c, std::int16_t stepno);

void TimerProp_Timer(Client& c);
void ImgProp_Click(Client& c, int index);
void Bank_Click(Client& c);
void Bank_MouseMove(Client& c);
// Sets the handlers of TimerProp, ImgProp and Bank.
void WireItemControls(Client& c, MainForm& m);

#pragma once
// The start of the table client (the load step of the main window), its command line, the
// window's resize step, the unload step and the socket's close event.
#include <string>

struct Client;
class MainForm;

void StartTable(Client& c);
void StopTable(Client& c);
void MainForm_Resize(Client& c);
void Winsock1_Close(Client& c);

// Reads the hall's command line into the program-wide values; false when the line breaks the
// hall's limits (a number that is none or out of range, a login field too long for its bytes or
// with a double-byte character, a proxy field over 255 bytes), and then nothing is kept.
bool ParseCommandLine(Client& c, const std::string& line);
// The login packet from the account and the credential.
void BuildLoginPacket(Client& c);
// Connects the main window's events (timers, socket, resize) to their handlers.
void WireMainForm(Client& c, MainForm& m);

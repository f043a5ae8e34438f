#pragma once
// Creating, initialising and shutting down the item plug-in, and clearing its display.
#include <cstdint>
#include <string>

struct Client;

// The plug-in's program id in the plug-in host.
inline constexpr const char* kItemPluginId = "Tolvane.Muxari";

// Creates (once) and initialises the plug-in for this table; true when it is ready
// (PropState 1, or 2 with the chest pick). False leaves PropState -1 (not for this run), 0
// (refused: tried again at the next profile) or as it was when a call failed.
bool InitGameDll(Client& c);
// Clears the item display once per hand.
void ClearPropShow(Client& c);
// Shuts the plug-in down (code 1 when the program ends); the object stays for a later start.
void ExitGameDll(Client& c, int code);
// Display width in half-width units: 2 for each character the code page writes in two bytes.
std::int16_t GetTextWidth(const std::string& text);

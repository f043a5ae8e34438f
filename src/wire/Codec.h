#pragma once
// The command packet codec and the two byte rings between the socket and the main tick.
#include <cstdint>
#include <string>

#include "state/LinkState.h"

struct Client;


// Empties both rings (positions to 0; the bytes stay).
void ResetRings(Client& c);
// Encodes the record into a packet and queues it in the send ring. A chat command (19) takes
// and clears ChatText, and queues nothing when it is empty.
void SendCommand(Client& c, CommandRecord& rec);
// Queues a command of the own seat with these four values.
void SendOwnCommand(Client& c, std::int16_t cmd, std::array<std::int16_t, 4> values);
// Stamps the session token into bytes 260 and 261 of the caller's packet and queues it.
void SendRawPacket(Client& c, Packet272& bytes);
// Takes one whole packet from the receive ring into Packet and RecvCommand. Precondition: a
// whole packet waits.
void DecodePacket(Client& c);

// The 272 bytes of a record, with the body zero and no token (the encoder's steps 1 and 2).
Packet272 EncodeHeader(const CommandRecord& rec);
// The chat body coding: the text cut to 100 characters, as code-page bytes.
std::string EncodeChatBody(const std::string& utf8);
// The chat text of a received body: bytes 16 to 215 (a lead byte at 215 takes 216), to the
// first 0 byte.
std::string DecodeChatBody(const Packet272& p);
// A text of one character per byte (bytes from `from`, at most `count`, to the first 0).
std::string SingleByteText(const Packet272& p, int from, int count);

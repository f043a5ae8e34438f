#pragma once
// Program-wide state of the server link and the dispatcher that the other subsystems read.
#include <array>
#include <cstdint>
#include <string>

#include "state/Flag.h"

// A command as the codec reads and writes it: the command number, three record bytes (the
// middle one a seat bit) and four 16-bit values.
struct CommandRecord {
  std::int16_t Cmd = 0;
  std::uint8_t B2 = 0;
  std::uint8_t Seat = 0;
  std::uint8_t B4 = 0;
  std::array<std::int16_t, 4> V{};
};

// One player's profile as the profile packets describe it (PlayerInfos, by relative seat).
struct PlayerInfoRecord {
  std::string Nickname;
  std::string Face;  // m1..m10, w1..w10
  std::uint8_t Sex = 0;  // 0 woman, else man
  std::string Region;
  double Points = 0, Credit = 0, Coins = 0, Figure104 = 0;
  std::string LevelTitle;
  double Figure128 = 0, Figure136 = 0, Figure144 = 0;
  std::int32_t Logins = 0, Disconnects = 0, Wins = 0, Losses = 0;
  std::string Account;
  std::string Title;
  std::string VoiceDialect;
  std::string VoiceKind;
  std::uint8_t VoiceByte = 0;  // 3 man, 2 woman: given by the seat draw
  std::int16_t ShowHand = 0;   // onlooker: the watched hand face up while not 0
  double UserId = 0;
};

// A player as the record boards show it.
struct BoardPlayer {
  std::string Name;
  std::string AvatarIndex;
};

// The states of the reconnection, in the order a lost link passes them (src/window/Reconnection.h).
enum class ReconnectPhase { Connected, WaitingToRedial, DialingDirect, DialingProxy, Restoring, GivenUp, Stopped };

constexpr int kPacketSize = 272;
// 128 packets; equal read and write positions mean empty, so at most 127 whole packets wait.
constexpr int kRingSize = 34816;
constexpr int kProxyReplySize = 1024;

using Packet272 = std::array<std::uint8_t, kPacketSize>;

// A ring of kRingSize bytes: written at `write`, read at `read`; equal positions mean empty.
struct ByteRing {
  std::array<std::uint8_t, kRingSize> bytes{};
  std::int32_t read = 0, write = 0;

  // The bytes waiting between the read and the write position.
  std::int32_t count() const { return (write - read + kRingSize) % kRingSize; }
  // Puts one byte at the write position (the caller checks the room).
  void push(std::uint8_t b) {
    bytes[static_cast<std::size_t>(write)] = b;
    write = (write + 1) % kRingSize;
  }
  // Takes the byte at the read position.
  std::uint8_t pop() {
    std::uint8_t b = bytes[static_cast<std::size_t>(read)];
    read = (read + 1) % kRingSize;
    return b;
  }
  // A whole packet in or out (the caller checks the room, or that a whole packet waits).
  void pushPacket(const Packet272& p) {
    for (std::uint8_t b : p) push(b);
  }
  Packet272 popPacket() {
    Packet272 p{};
    for (std::uint8_t& b : p) b = pop();
    return p;
  }
  // Drops the bytes after the last whole packet waiting (a stream broken off mid-packet).
  void dropPartialPacket() { write = (read + count() / kPacketSize * kPacketSize) % kRingSize; }
  void clear() { read = write = 0; }
};

struct LinkState {
  // The rings and the packet most recently taken from the receive ring.
  ByteRing RecvRing, SendRing;
  // Packets the client has sent (queued, or dropped because the send ring was full): a step
  // that must know whether a sender sent something compares it, not the ring's positions.
  std::uint32_t PacketsSent = 0;
  Packet272 Packet{};
  CommandRecord RecvCommand;
  std::array<std::uint8_t, 2> SessionToken{};
  // The text to send with the next chat command (UTF-8); the encoder cuts and clears it.
  std::string ChatText;
  bool SendPending = false;
  bool DataArrived = false;
  std::int16_t SendTicks = 0;
  std::int16_t RecvTicks = 0;

  // The main tick's counters and guards.
  std::int16_t ConnectTicks = 0;
  std::int16_t LinkWatchTicks = 0;
  // Set when something stops the main tick inside a pass, so the pass does not restart it.
  bool TickStopRequested = false;
  bool LoginPending = false;
  bool LinkWatchOn = false;
  std::int32_t SilenceTicks = 0;
  std::int16_t TimeoutLimit = 0;
  std::int16_t PluginRewardPending = 0;
  std::int16_t PropPollOn = 0;

  // The hold of a player-left command during the settlement, and the two item-packet traps.
  std::int16_t HoldReadyCommand = 0;
  std::int16_t HoldArmedA = 0;
  std::int16_t HoldArmedB = 0;
  Packet272 HeldPacketA{};
  Packet272 HeldPacketB{};
  std::int16_t PropRoundResetDue = 0;

  // The connection: settings from the command line, and its state.
  std::string ServerHost;
  std::int32_t ServerPort = 0;  // 0..65535
  std::int16_t ConnectMode = 0;  // 0 direct, 5 SOCKS5, other: none
  std::string ProxyHost;
  std::int32_t ProxyPort = 0;
  // The proxy user and password as code-page bytes, never shown or written anywhere.
  std::string ProxyUser;
  std::string ProxyPassword;
  std::uint8_t ProxyUserLen = 0;
  std::uint8_t ProxyPasswordLen = 0;
  std::int16_t DirectStream = -1;
  std::int16_t ProxyInUse = 0;
  std::uint8_t ProxyState = 0;
  std::array<std::uint8_t, kProxyReplySize> ProxyReplyBuffer{};
  std::int32_t ProxyReplyPos = 0;
  std::int16_t Connected = 0;
  // Set once the game server's socket has connected in this run: a connection that fails
  // before that means the server is missing, and the table cannot start.
  bool ServerReached = false;

  // The login packet, built once at start; a reconnection turns it into the reconnect packet.
  Packet272 LoginPacket{};
  std::int32_t ReconnectTicket = 0;
  // The reconnection (src/window/Reconnection.h): its state, the attempts since the loss, the
  // redial ticks the current attempt has lasted.
  ReconnectPhase Reconnect = ReconnectPhase::Connected;
  std::int16_t ReconnectAttempts = 0;
  std::int16_t ReconnectCountdown = 1;
  std::int16_t AttemptTicks = 0;
  // Each proxy step's time limit is checked by a delayed call that carries this serial; a
  // newer step or a closed exchange makes the older calls do nothing.
  std::int32_t ProxyStepSerial = 0;

  // The dispatcher's login and reconnect answers.
  std::int16_t ReconnectAllowed = 0;
  std::int16_t LongLeaveWait = 0;
  std::string AdPageAddress;

};

#pragma once
// The 50 ms main tick that drives the link (login, one send, one receive, the countdowns, the
// link watch) and the 5 s keep-alive.
struct Client;

// The TimerBong event.
void MainTick(Client& c);
// The TimerKeepAlive event: queues the keep-alive command.
void SendKeepAlive(Client& c);

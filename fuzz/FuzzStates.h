#pragma once
// Real table states for the fuzz targets: the scenario files played in-process up to a chosen
// step (logged in, seated with the tile pool laid out, mid-hand, at a claim prompt, during a
// restore, at the settlement report), then the fuzzer's packets from the server, each followed
// by a wait the input chooses. After every packet the tile ledger's shape must hold.
//
// An input of the table targets is
//     byte 0   the scenario (modulo the number of scenario files)
//     byte 1   the step it is played to (modulo its steps + 1)
//     then records of 273 bytes: a wait in 50 ms units, then one 272-byte server packet
// (a short last record is padded with zeros).
//
// Environment: DWRX_FUZZ_TRACE=1 prints every packet and the own hand after it (to find what
// broke a crash input); DWRX_FUZZ_SEEDS=DIR writes the seeds (every scenario cut at the start of each
// of its bursts, followed by the rest of its server packets) into DIR and ends; with
// DWRX_FUZZ_COUNT=1 the target counts, over the inputs it runs, how many reach a seated table,
// a hand, a claim prompt, a restore and the settlement report, and prints the tally at exit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Harness.h"

namespace fuzzing {

constexpr std::size_t kRecordSize = 273;
constexpr std::size_t kMaxRecords = 64;

// Loads the scenario files (once) and handles DWRX_FUZZ_SEEDS and DWRX_FUZZ_COUNT. With
// `rawSeeds` the seeds are the server packets alone, for a target that takes packets only.
void Initialize(bool rawSeeds = false);

// A client played to the state that the input's first two bytes choose; null for an input
// shorter than two bytes.
struct Session {
  std::unique_ptr<scn::Harness> harness;
  Client& client() { return harness->t.c; }
};
std::unique_ptr<Session> StartAt(const std::uint8_t* data, std::size_t size);

// Delivers one server packet and lets the client run for the wait; what the client sends is
// dropped. False once the client has ended or the connection is gone.
bool Deliver(Session& s, const std::uint8_t* packet, std::size_t waitMs);

// Aborts (a crash for the fuzzer) with what is wrong when the ledger's shape does not hold.
void CheckLedger(const Client& c, const char* when);

// Records which states the current input reached (for DWRX_FUZZ_COUNT); call after each step.
void NoteReached(Client& c, const std::uint8_t* packet);
// Starts the tally of one input.
void BeginInput();

// Plays the records of an input (from byte `at` on) into a started session.
void PlayRecords(Session& s, const std::uint8_t* data, std::size_t size, std::size_t at);

}  // namespace fuzzing

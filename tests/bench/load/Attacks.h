#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin {

// Attacks on the backend as a hostile client would make them, each on a fresh server, with the
// counts and times below; `scale full` takes those of the attacks as they were first made.
struct AttackSettings {
  std::string backend;
  std::string record;  // The text of a cloud record that the server keeps.
  std::vector<std::string> names;
  std::size_t clients = 8;    // Saving at once, in the abort and the queue.
  double seconds = 10;        // How long the abort and the queue go on.
  std::size_t rounds = 250;   // Of the account race.
  std::size_t unread = 300;   // Loads whose answers are never read.
  std::size_t stalled = 300;  // Bodies that stop a byte short.
  std::size_t trickled = 300;
  double trickleSeconds = 20;
  std::size_t handshakes = 1500;  // In each wave.
  std::size_t waves = 3;
  double hold = 10;        // How long stalled connections are kept, at most, once all are open.
  double drainLimit = 60;  // How long the queue may take to drain, at most.
  double timeout = 60;     // Of each request and probe.
};

// The attacks by name, in the order in which they run.
const std::vector<std::string_view>& AttackNames();

// The counts and times of the report that the attacks come from.
void TakeFullScale(AttackSettings& settings);

// Runs the attacks named and prints a line for each. Whether each could be made as planned: a
// server that fails under one is what it measures, but one that will not keep the record that an
// attack loads, or an interrupted run, is not.
bool RunAttacks(const AttackSettings& settings);

}  // namespace tovalin

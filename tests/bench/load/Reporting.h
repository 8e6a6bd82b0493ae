#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace tovalin {

constexpr double kFailed = std::numeric_limits<double>::infinity();  // A failed request's latency.
constexpr double kMedian = 0.5;
constexpr double kTail = 0.99;

// "12,345".
std::string Thousands(long long value);
inline std::string Thousands(std::integral auto value) {
  return Thousands(static_cast<long long>(value));
}
std::string Thousands(double value);

std::string Fixed(double value, int places);

// A latency as it reads best: "0.31 ms", "1.6 ms", "12.3 s"; "failed" for a failed request.
std::string Latency(double seconds);

// An amount of memory in MiB, such as "512 MiB".
std::string Mebibytes(double bytes);

// The value below which `fraction` of them lie (the nearest rank); kFailed for none.
double Percentile(std::vector<double> values, double fraction);

// How many requests ended in each way, such as {"not answered within 30 s": 3}.
using Tally = std::map<std::string, std::size_t>;

std::size_t Total(const Tally& tally);
void Add(Tally& to, const Tally& from);

// "3 not answered within 30 s, 1 answered 500".
std::string Reasons(const Tally& tally);

}  // namespace tovalin

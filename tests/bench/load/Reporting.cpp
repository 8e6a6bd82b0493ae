#include "bench/load/Reporting.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace tovalin {
namespace {

constexpr int kDigitGroup = 3;
constexpr double kMillisecond = 1e-3;
constexpr double kMebibyte = 1 << 20;

}  // namespace

std::string Thousands(long long value) {
  std::string digits = std::to_string(value);
  const int sign = value < 0 ? 1 : 0;
  for (int at = static_cast<int>(digits.size()) - kDigitGroup; at > sign; at -= kDigitGroup) {
    digits.insert(at, ",");
  }
  return digits;
}

std::string Thousands(double value) { return Thousands(std::llround(value)); }

std::string Fixed(double value, int places) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(places) << value;
  return text.str();
}

std::string Latency(double seconds) {
  if (seconds == kFailed) return "failed";
  if (seconds < kMillisecond) return Fixed(seconds / kMillisecond, 2) + " ms";
  if (seconds < 1) return Fixed(seconds / kMillisecond, 1) + " ms";
  return Fixed(seconds, 1) + " s";
}

std::string Mebibytes(double bytes) { return Thousands(bytes / kMebibyte) + " MiB"; }

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return kFailed;
  std::ranges::sort(values);
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * values.size()));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::size_t Total(const Tally& tally) {
  std::size_t total = 0;
  for (const auto& [why, count] : tally) total += count;
  return total;
}

void Add(Tally& to, const Tally& from) {
  for (const auto& [why, count] : from) to[why] += count;
}

std::string Reasons(const Tally& tally) {
  std::string text;
  for (const auto& [why, count] : tally) {
    text += (text.empty() ? "" : ", ") + Thousands(count) + " " + why;
  }
  return text;
}

}  // namespace tovalin

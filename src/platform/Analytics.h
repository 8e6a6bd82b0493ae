/*
 * Declares the interface for reporting named events, with optional named parameters that each hold
 * a whole number, a real number or a text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovalin {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace tovalin

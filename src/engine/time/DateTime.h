#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varuk {

/// A date and time on the local calendar.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// The start of year 1.
    DateTime() = default;
    explicit DateTime(std::int64_t ticks) : ticks(ticks) {}

    /// By the current world's `Calendar`.
    static DateTime Now();
    /// By the system's clock and time zone. Game code uses `Now`.
    static DateTime SystemNow();
    /// Reads "2025-03-05", "2025-03-05T14:07" or "2025-03-05T14:07:09"; a closing "Z" is passed over.
    static std::optional<DateTime> FromIso(std::string_view text);

    /// Units of 100 ns since the start of year 1.
    std::int64_t Ticks() const { return ticks; }
    DateTime PlusSeconds(double seconds) const;

    /// The same in every language. The pattern's fields are yyyy, MM, dd, HH, mm, ss and tt (AM or PM);
    /// anything else, and whatever stands in single quotes, is copied.
    std::string Format(std::string_view pattern) const;
    std::string ToIso() const { return Format("yyyy-MM-ddTHH:mm:ss"); }

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

/// The world's slot behind `DateTime::Now`.
struct Calendar {
    /// The moment at which the world began; from there the date follows its real time, so that a run can be
    /// repeated. Without one it follows the system's clock.
    std::optional<DateTime> start = DateTime::FromIso("2025-01-01T09:00");
};

}  // namespace varuk

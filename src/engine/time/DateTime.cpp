/*
 * Converts between the clock, ISO text, formatted text and a single count of ticks since the start
 * of year 1. The count carries no time zone: `SystemNow` adds the local offset before storing it,
 * and `FromIso` takes the digits as they stand. `Format` splits the count into days and time of
 * day again.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace varuk {
namespace {

using namespace std::chrono;
using TickCount = duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr sys_days kFirstDay = year(1) / January / 1;

}  // namespace

DateTime DateTime::Now() {
    const std::optional<DateTime>& start = The<Calendar>().start;
    return start ? start->PlusSeconds(The<FrameClock>().realNow) : SystemNow();
}

DateTime DateTime::SystemNow() {
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    // The system clock counts from 1970 in UTC. Subtracting `kFirstDay` moves the origin to year
    // 1, and `tm_gmtoff` adds the seconds that local time is ahead, daylight saving included.
    return DateTime((floor<TickCount>(now) - kFirstDay + seconds(local.tm_gmtoff)).count());
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    constexpr std::string_view kFull = "0000-00-00T00:00:00";
    if (text.ends_with('Z')) text.remove_suffix(1);
    if (text.size() != 10 && text.size() != 16 && text.size() != kFull.size()) return std::nullopt;
    // Missing parts come from the template: "2025-03-05T14:07" gains ":00".
    const std::string full = std::string(text).append(kFull.substr(text.size()));
    const auto fits = [](char c, char form) { return form == '0' ? c >= '0' && c <= '9' : c == form; };
    // With the shape checked first, `stoi` below finds digits at each field and stops at the
    // separator after them.
    if (!std::ranges::equal(full, kFull, fits)) return std::nullopt;

    const auto field = [&](std::size_t at) { return std::stoi(full.substr(at)); };
    const year_month_day date = year(field(0)) / field(5) / field(8);
    // `ok` refuses days such as 30 February; year 0 and a leap second of 60 are refused too.
    if (!date.ok() || field(0) < 1 || field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;
    const TickCount sinceFirstDay =
        sys_days(date) - kFirstDay + hours(field(11)) + minutes(field(14)) + seconds(field(17));
    return DateTime(sinceFirstDay.count());
}

DateTime DateTime::PlusSeconds(double seconds) const {
    return DateTime(ticks + std::llround(seconds * kTicksPerSecond));
}

std::string DateTime::Format(std::string_view pattern) const {
    // Rounds down, so that one tick before year 1 is 23:59:59 of the previous day, not a negative
    // time.
    const days wholeDays = floor<days>(TickCount(ticks));
    const year_month_day date = kFirstDay + wholeDays;
    const hh_mm_ss time(floor<seconds>(TickCount(ticks) - wholeDays));
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", fmt::format("{:04}", static_cast<int>(date.year()))},
        {"MM", fmt::format("{:02}", static_cast<unsigned>(date.month()))},
        {"dd", fmt::format("{:02}", static_cast<unsigned>(date.day()))},
        {"HH", fmt::format("{:02}", time.hours().count())},
        {"mm", fmt::format("{:02}", time.minutes().count())},
        {"ss", fmt::format("{:02}", time.seconds().count())},
        {"tt", is_am(time.hours()) ? "AM" : "PM"},
    };

    std::string text;
    bool isQuoted = false;
    while (!pattern.empty()) {
        const auto* field =
            std::ranges::find_if(fields, [&](auto& f) { return pattern.starts_with(f.first); });
        // Inside quotes fields are copied as text: on the 5th, "dd 'mm'" gives "05 mm". An
        // unclosed quote lasts to the end.
        const bool isField = !isQuoted && field != std::end(fields);
        if (isField) {
            text += field->second;
        } else if (pattern.front() == '\'') {
            isQuoted = !isQuoted;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(isField ? field->first.size() : 1);
    }
    return text;
}

}  // namespace varuk

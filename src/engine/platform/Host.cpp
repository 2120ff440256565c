/*
 * Measures the process through Linux and glibc, and keeps the language, link opener and pause
 * state that other code asks for.
 */
#include "engine/platform/Host.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace varuk {

std::string Host::Version() {
    return VARUK_VERSION;
}

MemoryUse Host::Memory() {
    std::int64_t pages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    // Blocks that malloc maps separately, hblkhd, are not part of uordblks or arena, so both sums
    // add them.
    const struct mallinfo2 heap = mallinfo2();
    return {.heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .heapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .resident = residentPages * sysconf(_SC_PAGESIZE)};
}

void Host::SetLocale(std::string_view locale) {
    // "C" has no small letter in front, so nothing is left of it and English is chosen.
    language = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    if (language.empty()) language = "en";
}

bool Host::OpenLink(const std::string& address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // As unsigned char, bytes above 127 do not turn negative and pass for control characters.
    if (!isWeb || std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) {
        Log::Warning("\"{}\" is not a web address, and was not opened", address);
        return false;
    }
    return !browser || browser(address);
}

void Host::SetPaused(bool value) {
    // The new value is stored before the event, so a listener that asks IsPaused already sees it.
    if (std::exchange(paused, value) != value) onPauseChanged.Raise(value);
}

}  // namespace varuk

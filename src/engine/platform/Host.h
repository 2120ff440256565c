#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Event.h"

namespace varuk {

/// In bytes.
struct MemoryUse {
    std::int64_t heapUsed = 0;
    std::int64_t heapReserved = 0;
    /// All that the process has in physical memory.
    std::int64_t resident = 0;
};

/// The program as the system sees it: `The<Host>().Quit()`.
class Host {
public:
    /// Three numbers, such as "1.4.0".
    static std::string Version();
    static MemoryUse Memory();

    /// The language's two-letter code, such as "id".
    const std::string& Language() const { return language; }
    /// Takes the language from a name such as "id_ID.UTF-8". One that names none means English.
    void SetLocale(std::string_view locale);

    /// Opens an http or https address in the browser, and tells whether it did. Anything else is refused.
    bool OpenLink(const std::string& address);
    /// Until there is a browser, links are accepted and go nowhere.
    void SetBrowser(std::function<bool(const std::string&)> open) { browser = std::move(open); }
    /// The game never touches the network.
    bool IsOnline() const { return false; }

    /// The frame is finished first.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    /// The program is paused, and runs no frames, while its window is minimised.
    bool IsPaused() const { return paused; }
    void SetPaused(bool value);
    Event<bool> onPauseChanged;

private:
    std::string language = "en";
    std::function<bool(const std::string&)> browser;
    bool quitting = false;
    bool paused = false;
};

}  // namespace varuk

/*
 * Appends each event as one JSON object on its own line and reads those lines back, renaming a
 * file that has reached its limit over the older one before the next append.
 */
#include "engine/platform/Analytics.h"

#include <sstream>

#include "engine/content/Json.h"
#include "engine/time/DateTime.h"

namespace varuk {
namespace {

constexpr const char* kFile = "analytics.jsonl";
constexpr const char* kOlderFile = "analytics.old.jsonl";

}  // namespace

void Analytics::Record(const std::string& event) {
    const std::map<std::string, std::string> line{{"event", event}, {"time", DateTime::Now().ToIso()}};
    try {
        // A missing file has no size, and an empty optional compares as less than any number, so
        // the first event goes straight to the append.
        if (folder->SizeOf(kFile) >= kFileLimit) folder->Rename(kFile, kOlderFile);
        folder->Append(kFile, ToJson(line) + "\n");
    } catch (const FileError& error) {
        Log::Warning("An analytics event was lost: {}", error.what());
    }
}

std::vector<std::string> Analytics::Recorded() const {
    std::vector<std::string> events;
    std::istringstream lines(folder->Has(kFile) ? folder->Read(kFile) : "");
    Problems problems;
    for (std::string line; std::getline(lines, line);) {
        events.push_back(ParseJson(line, kFile, problems)["event"].Text());
    }
    return events;
}

}  // namespace varuk

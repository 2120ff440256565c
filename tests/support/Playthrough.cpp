#include "support/Playthrough.h"

namespace varuk {

Playthrough::Playthrough() : options{.dataDir = folder / "data"} {}

Node Playthrough::Do(std::string_view command) {
    const Node answer = Try(command);
    if (answer.Find("error")) throw Fault(fmt::format("{}: {}", command, answer["error"].Text()));
    return answer;
}

void Playthrough::WaitUntil(const std::function<bool()>& condition, float seconds) {
    Driver& running = GetDriver();
    for (int frame = 0; !condition(); ++frame) {
        if (frame * Driver::kFrame > seconds) throw Fault(fmt::format("waited {} s in vain", seconds));
        running.RunFrames();
    }
}

void Playthrough::Restart() {
    driver.reset();
    application.emplace(options, RealContent());
    driver.emplace(application->GetWorld());
}

Driver& Playthrough::GetDriver() {
    if (!driver) Restart();
    return *driver;
}

}  // namespace varuk

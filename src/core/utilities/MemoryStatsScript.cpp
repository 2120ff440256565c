/*
 * Rebuilds a short text of three memory counters on every frame and puts it on the label.
 */
#include "core/utilities/MemoryStatsScript.h"

#include <fmt/format.h>

#include "engine/platform/Host.h"
#include "engine/widgets/TextLabel.h"

namespace varuk {

void MemoryStatsScript::Describe(Type<MemoryStatsScript>& type) {
    type.Field("label", &MemoryStatsScript::label).Required();
    type.State("statsText", &MemoryStatsScript::statsText);
}
VARUK_REGISTER(MemoryStatsScript);

void MemoryStatsScript::OnFrame() {
    constexpr std::int64_t kMegabyte = 1 << 20;
    // One reading serves all three lines, so they describe the same moment. The division below is
    // between integers and drops the remainder: 1,572,864 bytes show as 1 MB.
    const MemoryUse use = Host::Memory();
    const std::pair<std::string_view, std::int64_t> counters[] = {
        {"Total Used", use.heapUsed}, {"Total Reserved", use.heapReserved}, {"System Used", use.resident}};
    // The text is a member and outlives the frame; without this it would grow by three lines each
    // time.
    statsText.clear();
    for (const auto& [name, bytes] : counters)
        statsText += fmt::format("{} Memory: {} MB\n", name, bytes / kMegabyte);
    label->SetText(statsText);
}

}  // namespace varuk

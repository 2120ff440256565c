#pragma once

#include "core/foundation/Singleton.h"

namespace varuk {

class TextLabel;

/// An overlay for testers that lists the memory in use. It appears with the first `Instance()`.
class MemoryStatsScript : public Singleton<MemoryStatsScript> {
public:
    static void Describe(Type<MemoryStatsScript>& type);

private:
    void OnFrame() override;

    Handle<TextLabel> label;
    std::string statsText;
};

}  // namespace varuk

#pragma once

#include "core/save/OfflineDataManager.h"
#include "engine/platform/Display.h"
#include "engine/widgets/ScreenReport.h"
#include "engine/widgets/Widget.h"
#include "support/WorldTest.h"

namespace varuk {

/// Audits what is on the screen in every language at 4:3, 21:9 and 16:9. Leaves it in English at 16:9.
inline void ExpectFitsEverywhere(std::string_view what) {
    for (const Language language : {Language::Melayu, Language::Indonesia, Language::English}) {
        OfflineDataManager::Instance()->SetLanguageUsed(language);
        for (const int width : {960, 1680, 1280}) {
            The<Display>().SetSize({width, 720});
            World::Current().Advance(1.0f / 60);
            EXPECT_THAT(AuditLayout(), testing::IsEmpty())
                << what << " at " << width << " in " << EnumName(language);
        }
    }
}

/// Pairs of controls on screen that lie partly over each other, so that a thumb meant for one may press the
/// other. One that spans the screen, such as the area that looks about, lies under all by design.
inline std::vector<std::string> OverlappingControls() {
    const float screenWidth = static_cast<float>(The<Display>().Size().x);
    std::vector<std::pair<Object*, Rect>> controls;
    for (const TapTarget& target : TapTargets()) {
        if (!target.position || !target.object) continue;
        const Rect rect = Widget::Of(*target.object).ScreenRect();
        if (rect.Size().x < screenWidth * 0.9f) controls.emplace_back(target.object.Get(), rect);
    }
    std::vector<std::string> overlaps;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& [a, aRect] = controls[i];
            const auto& [b, bRect] = controls[j];
            if (a->IsWithin(*b) || b->IsWithin(*a) || aRect.Intersection(bRect).IsEmpty()) continue;
            overlaps.push_back(a->Path() + " and " + b->Path());
        }
    }
    return overlaps;
}

/// Looks for overlapping controls at 4:3, 21:9 and 16:9, as the corners move apart and the middle stays.
/// Leaves it at 16:9.
inline void ExpectControlsApartEverywhere(std::string_view what) {
    for (const int width : {960, 1680, 1280}) {
        The<Display>().SetSize({width, 720});
        World::Current().Advance(1.0f / 60);
        EXPECT_THAT(OverlappingControls(), testing::IsEmpty()) << what << " at " << width;
    }
}

}  // namespace varuk

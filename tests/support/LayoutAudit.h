#pragma once

#include "core/save/OfflineDataManager.h"
#include "engine/platform/Display.h"
#include "engine/widgets/ScreenReport.h"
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

}  // namespace varuk

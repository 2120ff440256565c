#pragma once

#include "core/foundation/Singleton.h"

namespace varuk {

enum class PlatformStatNameEnum { TestPlatformStat1 };

struct PlatformStatsContainer {
    static void Describe(Type<PlatformStatsContainer>& type);

    PlatformStatNameEnum name = PlatformStatNameEnum::TestPlatformStat1;
    int value = 0;
};

/// Where the achievements of a store's own service would be told. This desktop has none, so it listens and
/// keeps quiet.
class PlatformAchievementManager : public SingletonSceneSpecific<PlatformAchievementManager> {
public:
    static void Describe(Type<PlatformAchievementManager>& type);

    /// With the achievement's name, when it completes.
    void CompleteAchievement(std::string_view) {}

private:
    bool runInEditor = false;
    std::vector<PlatformStatsContainer> statsList;
    bool storeStatsRequired = false;
};

}  // namespace varuk

#pragma once

#include "combat/bosses/BossBrawler.h"

namespace varuk {

/// A brawler with the potion and no skill. A potion that wears off while he flinches stuns him once the
/// flinch is over.
class BossPremanPopcorn : public BossBrawler {
public:
    static void Describe(Type<BossPremanPopcorn>& type);

protected:
    bool EndsHeldBuffAfterFlinch() const override { return true; }
};

/// A plain brawler: no skill, no potion, and his health on the bar over his head.
class BossPremanMinuman : public BossBrawler {
public:
    static void Describe(Type<BossPremanMinuman>& type);

protected:
    bool HasBuffEffectKind() const override { return false; }
};

}  // namespace varuk

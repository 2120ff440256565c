/*
 * Registers two brawler kinds that fight with the inherited punches; the first also exposes
 * hasBuffedBody under the field name hasBuffedBodyBlendshape.
 */
#include "combat/bosses/BossPremanPopcorn.h"

#include "engine/Engine.h"

namespace varuk {

void BossPremanPopcorn::Describe(Type<BossPremanPopcorn>& type) {
    type.Base<BossBrawler>();
    type.Field("hasBuffedBodyBlendshape", &BossPremanPopcorn::hasBuffedBody);
}
VARUK_REGISTER(BossPremanPopcorn);

void BossPremanMinuman::Describe(Type<BossPremanMinuman>& type) {
    type.Base<BossBrawler>();
}
VARUK_REGISTER(BossPremanMinuman);

}  // namespace varuk

#include "core/game/GameManager.h"
#include "engine/Engine.h"

namespace varuk {

/// A place with music of its own. Bind its operations to a pair of trigger relays.
class TriggerEnterExitBGMArea : public Component {
public:
    static void Describe(Type<TriggerEnterExitBGMArea>& type) {
        type.Field("areaEnum", &TriggerEnterExitBGMArea::areaEnum);
        type.Operation("EnterArea", &TriggerEnterExitBGMArea::EnterArea);
        type.Operation("ExitArea", &TriggerEnterExitBGMArea::ExitArea);
    }

    void EnterArea() { GameManager::Instance()->EnterBGMArea(areaEnum); }
    void ExitArea() { GameManager::Instance()->ExitBGMArea(areaEnum); }

private:
    BGMAreaEnum areaEnum = BGMAreaEnum::NoBGM;
};
VARUK_REGISTER(TriggerEnterExitBGMArea);

}  // namespace varuk

#include "core/audio/AudioManager.h"
#include "core/texts/TextTable.h"
#include "engine/audio/Sound.h"
#include "ui/notices/Notices.h"

namespace varuk {

/// Lets an event in content raise a notice or play a sound.
class UtilityFunctions : public Component {
public:
    static void Describe(Type<UtilityFunctions>& type) {
        type.Operation("ShowTopPopUp", &UtilityFunctions::ShowTopPopUp).Names(TextIds());
        type.Operation("ShowLeftPopUp", &UtilityFunctions::ShowLeftPopUp).Names(TextIds());
        type.Operation("PlaySFX", &UtilityFunctions::PlaySFX).Names(AssetIds<Sound>());
    }

    void ShowTopPopUp(const std::string& stringID) { ShowNotice(stringID); }
    /// A passing text at the left edge; the stack there is for notices that last as long as their causes.
    void ShowLeftPopUp(const std::string& stringID) { ShowLeftText(stringID); }
    void PlaySFX(const std::string& audioID) { varuk::PlaySFX(audioID); }
};
VARUK_REGISTER(UtilityFunctions);

}  // namespace varuk

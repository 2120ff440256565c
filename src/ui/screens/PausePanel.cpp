#include "core/roles/StallRole.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

/// The pause menu. It offers no saving in the middle of a shift.
class PausePanel : public OpenClosePopUp {
public:
    static void Describe(Type<PausePanel>& type) {
        type.Base<OpenClosePopUp>();
        type.Field("pauseSaveBtn", &PausePanel::pauseSaveBtn).Required();
        type.Field("pauseSaveDisabledBtn", &PausePanel::pauseSaveDisabledBtn).Required();
    }

private:
    void OnOpen() override {
        pauseSaveBtn->SetActive(!StallRole::IsShiftRunning());
        pauseSaveDisabledBtn->SetActive(StallRole::IsShiftRunning());
    }

    Handle<Object> pauseSaveBtn;
    Handle<Object> pauseSaveDisabledBtn;
};
VARUK_REGISTER(PausePanel);

}  // namespace varuk

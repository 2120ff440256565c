#pragma once

#include "ui/screens/PanelScreen.h"

namespace varuk {

class SmartphoneChatScreen;
class SmartphoneClaimRewardScreen;
struct ShownReward;

/// The phone's home screen. Its icons open the apps, which lie over it inside the phone; closing the phone
/// closes whichever app is open. The screen manager opens it as "phone", which does not pause.
class SmartphoneUIScript : public PanelScreen {
public:
    static void Describe(Type<SmartphoneUIScript>& type);

    void OpenChatApp();
    /// Shows those rewards one by one over the phone. It only shows them: the caller grants them.
    void OpenClaimRewardScreen(const std::vector<ShownReward>& rewards);
    /// While the phone slides up or down.
    bool IsAnimating() const;
    /// During the tutorial the phone stays out until its lesson is claimed: the last step, "tutorial-18",
    /// after which the next morning's pop-up teaches the phone.
    bool MayClose() const override;

    static constexpr const char* kPhoneLesson = "tutorial-18";

private:
    void OnOpen() override;
    void OnClose() override;
    void OnClosed() override;

    /// Every app that can lie over the home screen.
    std::vector<Handle<PanelScreen>> apps;
    Handle<AnimationOpenClose> phoneUiAnim;
    Handle<SmartphoneChatScreen> appChatPanel;
    Handle<SmartphoneClaimRewardScreen> claimRewardScreen;
};

}  // namespace varuk

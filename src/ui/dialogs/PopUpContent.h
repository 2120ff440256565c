#pragma once

#include <functional>
#include <optional>

#include "core/texts/SubstituteText.h"
#include "engine/base/Color.h"
#include "engine/time/Ease.h"

// What callers hand to `UIUtilityManager`. Every action may be empty.
namespace varuk {

class Sprite;

enum class PopUpWindowTypeEnum { Notice, Alert, Success, Tutorial };
enum class PopUpWindowPageType { TextOnly, ImageOnly, TextandImage };

/// One page: `{.contentStringID = "save-failed"}`.
struct PopUpWindowContent {
    static void Describe(Type<PopUpWindowContent>& type);

    PopUpWindowPageType pageType = PopUpWindowPageType::TextOnly;
    std::string contentStringID = {};
    std::vector<SubstituteText> contentSubText = {};
    const Sprite* image = nullptr;
    /// The name of a sprite, for when there is no `image`.
    std::string spritePath = {};
};

struct PopUpWindowContentPerPlatform {
    static void Describe(Type<PopUpWindowContentPerPlatform>& type);

    /// This device's pages. The mobile ones serve a desktop that has none of its own.
    const std::vector<PopUpWindowContent>& PopUpContent() const;

    bool allPagesNeedToBeSeenToClose = false;
    std::vector<PopUpWindowContent> pcPopUpContent;
    std::vector<PopUpWindowContent> mobilePopUpContent;
};

struct PopUpWindowOptions {
    std::function<void()> onOk = {};
    bool lockInputAndPauseGame = false;
    bool allPagesNeedToBeSeen = false;
};

struct YesNoDialog {
    std::string titleStringID = "general-alert";
    /// Of the title's banner; without it, the theme's.
    std::optional<Color> titleColor = {};
    std::string contentStringID = {};
    Substitutes contentSubText = {};
    std::function<void()> onYes = {};
    std::function<void()> onNo = {};
    std::string yesBtnStringID = "general_ok";
    std::string noBtnStringID = "general_no";
    bool lockInputAndPauseGame = false;
};

struct TextBoxDialog {
    std::string titleStringID = {};
    std::optional<Color> titleColor = {};
    std::string contentStringID = {};
    Substitutes contentSubText = {};
    std::string inputFillText = {};
    std::function<void(const std::string&)> onOk = {};
    std::function<void()> onCancel = {};
    std::string okBtnStringID = "general_ok";
    std::string cancelBtnStringID = "general-cancel";
    bool lockInputAndPauseGame = false;
};

/// Half of a fade. Times that are not given are the template's.
struct FadeStep {
    std::optional<float> delay = {};
    std::optional<float> seconds = {};
    Ease easing = Ease::InOutSine;
    std::function<void()> onStart = {};
    std::function<void()> onDone = {};
};

/// To black and back: `{.in = {.seconds = 1, .onDone = [this] { Sleep(); }}, .out = {.delay = 1}}`.
struct Fade {
    FadeStep in = {};
    FadeStep out = {};
    /// Asks for the way back before `in.onDone` runs.
    bool prioritizeInvoke = false;
};

struct LoaderOptions {
    /// Shown as a toast when the time is up.
    std::string msgOnFullDuration = {};
    std::function<void()> onFullDuration = {};
    bool ignoreTimeScale = false;
};

}  // namespace varuk

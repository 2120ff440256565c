#pragma once

#include <deque>

#include "core/foundation/Singleton.h"
#include "ui/notices/PopupTextItem.h"

namespace varuk {

class ObtainLeftNotifierScript;
class ObtainNotifier;
class PlayerProgressionUI;
class Template;
class TopPopupNotifier;

enum class BackgroundTemplate { None = -1, Red };

/// The hub of a scene's notices. To raise one, see Notices.h.
class PopupTextManager : public SceneInstance<PopupTextManager> {
public:
    static constexpr std::string_view kLeftPopupText = "Left Popup Text";

    static void Describe(Type<PopupTextManager>& type);

    /// While set, as it is when the HUD is hidden, top notices are dropped unless they bypass it.
    bool StopNotify() const { return stopNotify; }
    void SetStopNotify(bool value) { stopNotify = value; }
    /// Shows or hides all notices at once. They run on unseen.
    void SetActivePopUp(bool isActive);
    /// Clears the top notices, and hides the lasting ones or brings them back.
    void HideAllActivePopup(bool value);
    void ClearAllActivePopUp();

    /// An unknown name means the first element. A background that content does not list is ignored.
    void AddTextToQueue(PopupTextData data, std::string_view elementName,
                        BackgroundTemplate backgroundEnum = BackgroundTemplate::None);
    /// Makes the element first if there is none by the template's ID.
    void AddTextToQueue(PopupTextData data, const Template& elementTemplate);

    Handle<TopPopupNotifier> topPopup;
    Handle<ObtainLeftNotifierScript> leftPopup;
    Handle<ObtainNotifier> itemObtainPopup;
    /// The level and rank pop-ups.
    Handle<PlayerProgressionUI> progressionUI;

private:
    struct Element {
        std::string name;
        Handle<BasePopupTextItem> item;
        std::deque<PopupTextData> queue = {};
    };

    void InitializeAwake() override;

    Element* FindElement(std::string_view name);
    void RegisterElement(const Template& elementTemplate);
    static void DisplayNext(Element& element);
    static bool MayLeave(Element& element);

    Handle<WidgetGroup> canvasGroup;
    Handle<Object> popupTextParent;
    std::vector<const Sprite*> backgroundSprites;
    std::vector<const Template*> elementTemplates;

    bool stopNotify = false;
    /// A deque, because the elements' callbacks point into it.
    std::deque<Element> elements;
};

}  // namespace varuk

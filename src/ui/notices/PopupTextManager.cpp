/*
 * Queues texts for pop-up elements and passes clearing and hiding on to the top and left notices.
 * Each element pairs one spawned item with its own queue, so different elements can show texts at
 * the same time. AddTextToQueue starts an idle item itself; from then on the item pulls the next
 * text, through its hold vote or its completion event, until the queue is empty. Elements are made
 * from templates at the start, or on first use, and are kept from then on.
 */
#include "ui/notices/PopupTextManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ImageBox.h"
#include "ui/notices/ObtainLeftNotifierScript.h"
#include "ui/notices/ObtainNotifier.h"
#include "ui/notices/PlayerProgressionUI.h"
#include "ui/notices/TopPopupNotifier.h"

namespace varuk {

void PopupTextManager::Describe(Type<PopupTextManager>& type) {
    type.Field("topPopup", &PopupTextManager::topPopup).Required();
    type.Field("leftPopup", &PopupTextManager::leftPopup).Required();
    type.Field("itemObtainPopup", &PopupTextManager::itemObtainPopup).Required();
    type.Field("progressionUI", &PopupTextManager::progressionUI);
    type.Field("canvasGroup", &PopupTextManager::canvasGroup).Required();
    type.Field("popupTextParent", &PopupTextManager::popupTextParent).Required();
    type.Field("backgroundSprites", &PopupTextManager::backgroundSprites);
    type.Field("elementTemplates", &PopupTextManager::elementTemplates).Required();
    type.State("stopNotify", &PopupTextManager::stopNotify);
    type.Operation("SetActivePopUp", &PopupTextManager::SetActivePopUp);
    type.Operation("ClearAllActivePopUp", &PopupTextManager::ClearAllActivePopUp);
}
VARUK_REGISTER(PopupTextManager);

void PopupTextManager::InitializeAwake() {
    for (const Template* elementTemplate : elementTemplates) RegisterElement(*elementTemplate);
    // Only a load that replaces the scene clears the notices; one that adds a scene leaves them
    // up.
    The<Scenes>().onLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single && IsRunning()) ClearAllActivePopUp();
    });
}

void PopupTextManager::SetActivePopUp(bool isActive) {
    canvasGroup->SetAlpha(isActive ? 1 : 0);
}

void PopupTextManager::HideAllActivePopup(bool value) {
    topPopup->ClearAllPopup();
    leftPopup->HideAllNotif(value);
}

// Reaches the top and left notices only; texts queued for the elements play on.
void PopupTextManager::ClearAllActivePopUp() {
    topPopup->ClearAllPopup();
    leftPopup->ClearAllNotify();
}

void PopupTextManager::AddTextToQueue(PopupTextData data, std::string_view elementName,
                                      BackgroundTemplate backgroundEnum) {
    const auto background = static_cast<int>(backgroundEnum);
    // None is -1 and fails the first test, so the background already in the data stays. Red is 0
    // and picks the first sprite, if the list has one.
    if (background >= 0 && background < std::ssize(backgroundSprites)) {
        data.backgroundSprite = backgroundSprites[background];
    }
    // Must come before the fallback below, since front() on an empty deque is undefined.
    if (elements.empty()) return;
    Element* named = FindElement(elementName);
    Element& element = named ? *named : elements.front();
    element.queue.push_back(std::move(data));
    // A busy item isn't disturbed: it finds the new text in the queue when its hold is over or
    // when it has left.
    if (!element.item->IsPopupStillAnimating()) DisplayNext(element);
    // Goes by the name asked for, not by the element that was found, and sounds when the text is
    // queued, not when it appears.
    if (elementName == kLeftPopupText) PlaySFX("Notification");
}

void PopupTextManager::AddTextToQueue(PopupTextData data, const Template& elementTemplate) {
    RegisterElement(elementTemplate);
    AddTextToQueue(std::move(data), elementTemplate.Id());
}

// The pointer stays good after later registrations, because elements only ever grows at its end
// and a deque doesn't move its entries then.
PopupTextManager::Element* PopupTextManager::FindElement(std::string_view name) {
    const auto found = std::ranges::find(elements, name, &Element::name);
    return found == elements.end() ? nullptr : &*found;
}

void PopupTextManager::RegisterElement(const Template& elementTemplate) {
    // One element per ID, so the same template can be passed with every text.
    if (FindElement(elementTemplate.Id())) return;
    Object& made = elementTemplate.Spawn({.parent = popupTextParent});
    // Stays hidden until its first text; a sliding item activates itself when it comes in.
    made.SetActive(false);
    Element& element = elements.emplace_back(Element{elementTemplate.Id(), made.Get<BasePopupTextItem>()});
    element.item->AddOnAnimationHoldComplete([&element](BasePopupTextItem&) { return MayLeave(element); });
    element.item->onAnimateComplete.Add(this, [&element] { DisplayNext(element); });
}

void PopupTextManager::DisplayNext(Element& element) {
    if (element.queue.empty()) return;
    // Taken off the queue before it is shown, so that the queue holds only what is still to come
    // when the item next votes.
    const PopupTextData data = std::move(element.queue.front());
    element.queue.pop_front();
    element.item->SetData(data);
}

/// The same text again keeps the element where it is.
bool PopupTextManager::MayLeave(Element& element) {
    // With "a" on show and "a", "b" queued, the first vote shows the second "a" in place and
    // refuses to leave. The next vote finds "b" and agrees; the item slides out, and its
    // completion event brings "b" in.
    if (element.queue.empty()) return true;
    if (element.queue.front().stringID != element.item->CurrData().stringID) return true;
    DisplayNext(element);
    return false;
}

}  // namespace varuk

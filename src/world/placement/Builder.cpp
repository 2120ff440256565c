/*
 * Runs a build menu and a removal tool. The selector spawns the menu and fills it; a click on a
 * button goes back to the selector by index, which hands the item to the placer and raises its
 * event. Opening, closing and enabling pass through the selector, so that the menu and the placer
 * change together. The remover works on its own ray: it selects and outlines what the ray hits,
 * destroys it on a key press, and can close the other two when it is switched on.
 */
#include "world/placement/Builder.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/WidgetElement.h"
#include "engine/widgets/Widgets.h"
#include "world/items/BuildItem.h"
#include "world/placement/ObjectPlacer.h"

namespace varuk {

void ObjectSelector::Describe(Type<ObjectSelector>& type) {
    using Self = ObjectSelector;
    type.Field("buildObjectList", &Self::buildObjectList);
    type.Field("menuTemplate", &Self::menuTemplate);
    type.Field("CollapseMenuKey", &Self::CollapseMenuKey);
    type.Field("activeKey", &Self::activeKey);
    type.Field("placeKey", &Self::placeKey);
    type.Field("objPlacer", &Self::objPlacer);
    type.Field("isActive", &Self::isActive);
    type.Field("OnMenuToggle", &Self::OnMenuToggle);
    type.Field("OnMenuCollapse", &Self::OnMenuCollapse);
    type.Field("OnItemSelect", &Self::OnItemSelect);
    type.State("isOpen", &Self::isOpen);
    // Toggle is overloaded, so the cast is needed to pick the one without an argument.
    type.Operation("Toggle", static_cast<void (Self::*)()>(&Self::Toggle));
    type.Operation("UseItem", &Self::UseItem);
    type.Operation("Enable", &Self::Enable);
}
VARUK_REGISTER(ObjectSelector);

void ObjectSelector::OnStart() {
    if (!objPlacer) objPlacer = Get<ObjectPlacer>();
    if (!menuTemplate) return Log::Error("Missing menu template for ObjectSelector!");
    if (!buildObjectList) return Log::Error("Missing buildObjectList, please assign it!");
    menu = &menuTemplate->Spawn();
    builderUI = menu->Get<IItemSelectionUI>().Get();
    if (!builderUI) return Log::Error("The menu of ObjectSelector has no IItemSelectionUI!");
    // Also tells the menu who its selector is, which it needs for reporting a collapse.
    builderUI->Populatemenu(*buildObjectList, *this);
    if (buildObjectList->items.empty()) return Log::Warning("Please add some some Items to list");
    // The same item whose button Populatemenu has just marked as selected, so menu and placer
    // begin in agreement.
    if (objPlacer) objPlacer->SetObjectToPlace(buildObjectList->items.front(), nullptr);
}

void ObjectSelector::OnFrame() {
    if (!isActive) return;
    Input& input = The<Input>();
    if (input.Action(activeKey).WasPressed()) Toggle();
    // Read after the toggle above, so a press that closes the menu cannot also place something in
    // the same frame.
    if (!isOpen || !builderUI) return;
    if (input.Action(CollapseMenuKey).WasPressed()) builderUI->CollapseMenu();
    // A click on the menu is the menu's.
    if (input.Action(placeKey).WasPressed() && objPlacer && !The<Widgets>().IsPointerOverUi())
        objPlacer->PlaceGhostObject();
}

void ObjectSelector::Toggle(bool val) {
    isOpen = val;
    if (builderUI) {
        builderUI->ToggleMenu(val);
    } else {
        Log::Error("Missing UI for ObjectSelector!");
    }
    // Reached without a menu too, so the placer still follows isOpen.
    if (objPlacer) objPlacer->Toggle(val);
    OnMenuToggle.Raise(val);
}

// The menu ends up closed either way: enabling only lets the keys work again, and opening takes a
// separate toggle. OnMenuToggle is raised with false even if the menu was closed already.
void ObjectSelector::Enable(bool val) {
    isActive = val;
    Toggle(false);
    if (objPlacer) objPlacer->Enable(val);
}

void ObjectSelector::UseItem(int index) {
    // With three items the indices 0 to 2 pass. An index from outside, as through the operation,
    // gets an error instead of reading past the list.
    if (!buildObjectList || index < 0 || index >= static_cast<int>(buildObjectList->items.size())) {
        return Log::Error("No item for index: {}", index);
    }
    if (objPlacer) objPlacer->SetObjectToPlaceAndCreateGhost(buildObjectList->items[index]);
    OnItemSelect.Raise(index);
}

void BuilderObjectUI::Describe(Type<BuilderObjectUI>& type) {
    using Self = BuilderObjectUI;
    type.Field("btn", &Self::btn).Required();
    type.Field("selectColor", &Self::selectColor);
    type.Field("notSelectColor", &Self::notSelectColor);
    type.Field("itemName", &Self::itemName);
    type.Field("itemImage", &Self::itemImage);
    type.Field("borderImg", &Self::borderImg);
}
VARUK_REGISTER(BuilderObjectUI);

void BuilderObjectUI::SetUp(const BuildItem& item) {
    if (itemName) itemName->SetText(item.ItemID());
    if (itemImage) itemImage->SetSprite(item.ItemSprite());
    // Gives the border its unselected colour until SetSelectedItem marks the entry.
    Select(false);
}

void BuilderObjectUI::Select(bool val) {
    if (borderImg) borderImg->SetColor(val ? selectColor : notSelectColor);
}

// The index is fixed here, so a button goes on naming the right item only while the list keeps its
// order.
void BuilderObjectUI::AddButtonListner(std::function<void(int)> callback, int myIndex) {
    btn->onClick.Add(this, [this, callback = std::move(callback), myIndex] {
        // The item is used first and the button marked after it, since marking may collapse the
        // menu and switch off the buttons' parent.
        callback(myIndex);
        const auto menu = GetObject().GetInParent<BuilderUI>();
        if (!menu) return Log::Error("Missing Builder UI to deselect old button");
        menu->SetSelectedItem(this, true);
    });
}

void BuilderUI::Describe(Type<BuilderUI>& type) {
    using Self = BuilderUI;
    type.Field("ButtonsParent", &Self::ButtonsParent);
    type.Field("buttonTemplate", &Self::buttonTemplate);
    type.Field("CollapseMenuButtonText", &Self::CollapseMenuButtonText);
    type.Field("collapseAfterSelect", &Self::collapseAfterSelect);
    type.Field("cv", &Self::cv).Required();
    type.Field("anim", &Self::anim);
    type.State("isMenuCollapsed", &Self::isMenuCollapsed);
    type.Operation("CollapseMenu", &Self::CollapseMenu);
}
VARUK_REGISTER(BuilderUI);

// Hides the menu through its alpha and input flags while its object stays active, so it can still
// be filled and animated.
void BuilderUI::OnCreate() {
    cv->SetAlpha(0);
    cv->SetInteractable(false);
    cv->SetBlocks(false);
    if (!buttonTemplate) Log::Error("Missing button template for BuilderUI!");
    if (!ButtonsParent) Log::Error("Missing ButtonsParent, please assign it!");
}

bool BuilderUI::IsShown() const {
    // There is no flag of its own for this; ToggleMenu sets interactable together with the alpha,
    // and the two must stay together for this answer to hold.
    return cv->IsInteractable();
}

void BuilderUI::Populatemenu(const BuildItemContainer& container, ObjectSelector& owner) {
    // Set ahead of the early return, so that collapse events reach the selector even when no
    // buttons can be made.
    selector = &owner;
    if (!buttonTemplate || !ButtonsParent) return;
    // The buttons keep a handle, which they test on each click, because the selector may be gone
    // by then.
    const Handle<ObjectSelector> target = &owner;
    for (std::size_t i = 0; i < container.items.size(); ++i) {
        Object& button = buttonTemplate->Spawn({.parent = ButtonsParent});
        const auto entry = button.Get<BuilderObjectUI>();
        // A button without the entry component stays unconnected, while the others keep the index
        // of their item, as i counts on regardless.
        if (!entry) continue;
        entry->SetUp(*container.items[i]);
        entry->AddButtonListner(
            [target](int index) {
                if (target) target->UseItem(index);
            },
            static_cast<int>(i));
        // False, because this first selection is not the player's and must not collapse the menu.
        if (i == 0) SetSelectedItem(entry, false);
    }
}

void BuilderUI::ToggleMenu() {
    ToggleMenu(!IsShown());
}

void BuilderUI::ToggleMenu(bool val) {
    if (anim && anim->HasParameter("isOpen")) anim->SetBool("isOpen", val);
    cv->SetAlpha(val ? 1.0f : 0.0f);
    cv->SetInteractable(val);
    cv->SetBlocks(val);
    // Opening and closing both undo a collapse. The event value differs from the state here: it is
    // false on opening and true on closing.
    SetIsCollapsed(false, !val);
}

// The two values are separate because a closed menu is not collapsed and yet reports true to the
// selector.
void BuilderUI::SetIsCollapsed(bool val, bool callbackEventValue) {
    isMenuCollapsed = val;
    if (anim && anim->HasParameter("isCollapsed")) anim->SetBool("isCollapsed", val);
    if (ButtonsParent) ButtonsParent->SetActive(!val);
    if (CollapseMenuButtonText) CollapseMenuButtonText->SetText(val ? ">>" : "<<");
    if (selector) selector->CastOnCollapseEvent(callbackEventValue);
}

void BuilderUI::SetSelectedItem(Handle<BuilderObjectUI> item, bool canCollapse) {
    // The old entry is cleared before the new one is marked, so choosing the same entry again
    // leaves it marked.
    if (selectedObject) selectedObject->Select(false);
    selectedObject = item;
    if (item) item->Select(true);
    if (canCollapse && collapseAfterSelect) CollapseMenu();
}

void ObjectRemover::Describe(Type<ObjectRemover>& type) {
    using Self = ObjectRemover;
    type.Field("cam", &Self::cam);
    type.Field("hitLayers", &Self::hitLayers);
    type.Field("ignoredTags", &Self::ignoredTags);
    type.Field("maxHitDistance", &Self::maxHitDistance);
    type.Field("removeInScreenCenter", &Self::removeInScreenCenter);
    type.Field("shouldDisablePlacer", &Self::shouldDisablePlacer);
    type.Field("useOutline", &Self::useOutline);
    type.Field("useCustomOutlineColor", &Self::useCustomOutlineColor);
    type.Field("outlineColor", &Self::outlineColor);
    type.Field("Toggle_Key", &Self::Toggle_Key);
    type.Field("Delete_key", &Self::Delete_key);
    type.State("isEnabled", &Self::isEnabled);
    type.Operation("Activate", &Self::Activate);
}
VARUK_REGISTER(ObjectRemover);

void ObjectRemover::OnStart() {
    // A camera set in the field wins over the main one.
    if (!cam) cam = Camera::Main();
    if (!cam) Log::Error("Missing Camera, please add one");
    object_placer = Get<ObjectPlacer>();
    object_selector = Get<ObjectSelector>();
}

void ObjectRemover::OnFrame() {
    Input& input = The<Input>();
    if (input.Action(Toggle_Key).WasPressed()) Activate(!isEnabled);
    if (!isEnabled) return;
    // Refreshed before the key is read, so that the deletion goes by where the ray points in this
    // frame.
    UpdateSelection();
    if (selected_object && input.Action(Delete_key).WasPressed() && !The<Widgets>().IsPointerOverUi()) {
        Log::Info("Removed {}", selected_object->Name());
        // Deselect clears the handle, so the object is kept in a reference first. Deselecting
        // comes before the destruction, while the outline can still be reached.
        Object& doomed = *selected_object;
        Deselect();
        doomed.Destroy();
    }
}

void ObjectRemover::Activate(bool val) {
    isEnabled = val;
    // Switching off drops the selection as well; no outline stays behind on an object that can no
    // longer be removed.
    if (!val) return Deselect();
    if (!shouldDisablePlacer) return;
    // Toggled directly too, since the object may have a placer without a selector.
    if (object_placer) object_placer->Toggle(false);
    if (object_selector) object_selector->Toggle(false);
}

void ObjectRemover::UpdateSelection() {
    if (!cam) return;
    const Ray ray = removeInScreenCenter ? Ray{cam->GetObject().Position(), cam->GetObject().Forward()}
                                         : cam->ScreenRay(The<Input>().MousePosition());
    // Triggers are ignored, as an unseen volume in front of an object would otherwise catch the
    // ray.
    const RayHit hit =
        Physics::Raycast(ray, maxHitDistance, {.layers = hitLayers, .triggers = Triggers::Ignore});
    if (!hit) return Deselect();
    Object& target = hit.collider->GetObject();
    // Staying on the same object must end here; going on would take its outline away and fade it
    // in anew in every frame.
    if (hasIgnoreTag(target.Tag()) || selected_object.Get() == &target) return;
    Deselect();
    selected_object = &target;
    if (!useOutline) return;
    Handle<Outline> outline = target.Get<Outline>();
    // Remembered in addedOutline, so that Deselect can tell it from an outline that the object
    // brought along.
    if (!outline) outline = addedOutline = &target.Add<Outline>([](Outline&) {});
    if (useCustomOutlineColor) outline->color = outlineColor;
    outline->FadeIn();
}

void ObjectRemover::Deselect() {
    if (selected_object) {
        if (const auto outline = selected_object->Get<Outline>()) outline->FadeOut();
    }
    // Removes just the outline that UpdateSelection added; the object's own is faded out above and
    // kept.
    if (addedOutline) addedOutline->DestroyComponent();
    addedOutline = nullptr;
    selected_object = nullptr;
}

// The colour is kept for later selections, and the object selected now takes it at once.
void ObjectRemover::SetOutlineColor(Color color) {
    outlineColor = color;
    if (selected_object) {
        if (const auto outline = selected_object->Get<Outline>()) return void(outline->color = color);
    }
}

void ObjectRemover::AddIgnoreTag(const std::string& tag) {
    if (!hasIgnoreTag(tag)) ignoredTags.push_back(tag);
}

void ObjectRemover::RemoveIgnoreTag(const std::string& tag) {
    // Takes out every copy, as a list filled through the field may name a tag twice.
    std::erase(ignoredTags, tag);
}

bool ObjectRemover::hasIgnoreTag(const std::string& tag) const {
    return std::ranges::find(ignoredTags, tag) != ignoredTags.end();
}

}  // namespace varuk

/*
 * Dresses the stall's kitchen stations, storage and tent areas in a chosen theme, and runs the
 * screen where the player picks one. ChangeTheme looks up a container for each object; the
 * container finds its target in the scene, spawns the right template, and the target's
 * ICosmeticObject takes it in place of the last visual. CurrentUsedTheme is the one record of the
 * choice: Load sets it, OnStart dresses from it once kitchen and storage are ready, and the screen
 * derives its marks from it.
 */
#include "progression/cosmetics/CosmeticSystem.h"

#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ImageBox.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/CookingSystem.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/storage/StorageSystem.h"
#include "ui/text/LanguageText.h"

namespace varuk {

// What a theme dresses

void ICosmeticObject::Describe(Type<ICosmeticObject>& type) {
    type.Field("visualRoot", &ICosmeticObject::visualRoot);
    type.Field("currentVisual", &ICosmeticObject::currentVisual);
    type.State("objectVisual", &ICosmeticObject::objectVisual);
}

// Both old looks are taken out of their handles before the new one goes in, so none stays behind
// underneath. After the first call currentVisual is null for good and objectVisual alone tells
// what is worn.
void ICosmeticObject::SetObjectVisual(Object& visual) {
    if (currentVisual) std::exchange(currentVisual, nullptr)->Destroy();
    if (objectVisual) CosmeticSystem::DestroyCurrentObject(*std::exchange(objectVisual, nullptr));
    objectVisual = &visual;
    // Without a visualRoot the visual hangs on the object itself. The pose is reset after
    // parenting because local values count from the new parent; the template's own offset, turn
    // and scale are dropped, so placement is up to the root.
    visual.SetParent(visualRoot ? visualRoot.Get() : &GetObject(), Keep::LocalPose);
    visual.SetLocalPosition(Vec3{0});
    visual.SetLocalEuler(Vec3{0});
    visual.SetLocalScale(Vec3{1});
}

void TendaVarukTombi::Describe(Type<TendaVarukTombi>& type) {
    type.Base<ICosmeticObject>();
}
VARUK_REGISTER(TendaVarukTombi);

void CosmeticDress::Describe(Type<CosmeticDress>& type) {
    type.Base<ICosmeticObject>();
}
VARUK_REGISTER(CosmeticDress);

void TendaVarukVisualManager::Describe(Type<TendaVarukVisualManager>& type) {
    type.Field("tendaArea1", &TendaVarukVisualManager::tendaArea1);
    type.Field("tendaArea2", &TendaVarukVisualManager::tendaArea2);
    type.Field("tendaArea3", &TendaVarukVisualManager::tendaArea3);
    type.Field("tendaArea4", &TendaVarukVisualManager::tendaArea4);
}
VARUK_REGISTER(TendaVarukVisualManager);

Handle<TendaVarukTombi> TendaVarukVisualManager::GetTendaVaruk(int area) const {
    switch (area) {
        case 1:
            return tendaArea1;
        case 2:
            return tendaArea2;
        case 3:
            return tendaArea3;
        case 4:
            return tendaArea4;
        default:
            return nullptr;
    }
}

// One dressing

void CosmeticContainer::Describe(Type<CosmeticContainer>& type) {
    type.Field("targetObject", &CosmeticContainer::targetObject);
    type.Field("theme", &CosmeticContainer::theme);
    type.Field("affectedByTier", &CosmeticContainer::affectedByTier);
    type.Field("cosmeticAsset", &CosmeticContainer::cosmeticAsset);
    type.Field("tierCosmeticAsset", &CosmeticContainer::tierCosmeticAsset);
}

namespace {

// The check comes first because the object is reached through the component, and a station may be
// unset. The empty result then makes EquipCosmetic stop.
template <class T>
Handle<Object> ObjectOf(const Handle<T>& component) {
    return component ? Handle<Object>(&component->GetObject()) : nullptr;
}

}  // namespace

// Looks the owners up anew on each call and gives null when one is missing, so a dressing asked
// for in a scene without a stall simply does nothing.
Handle<Object> CosmeticContainer::GetTargetObject() const {
    const auto kitchen = CookingSystem::Existing();
    const auto storage = StorageSystem::Existing();
    const auto tents = TendaVarukVisualManager::Existing();
    switch (targetObject) {
        case CosmeticObject::RiceCooker:
            return kitchen ? ObjectOf(kitchen->GetRiceCooker()) : nullptr;
        case CosmeticObject::FryingPan:
            return kitchen ? ObjectOf(kitchen->GetFryingPan()) : nullptr;
        case CosmeticObject::AssemblingTable:
            return kitchen ? ObjectOf(kitchen->GetAsemblingTable()) : nullptr;
        case CosmeticObject::CoolerBox:
            return storage ? ObjectOf(storage->GetCollerBox()) : nullptr;
        case CosmeticObject::StorageRack:
            return storage ? ObjectOf(storage->GetStorageRack()) : nullptr;
        case CosmeticObject::TentArea1:
        case CosmeticObject::TentArea2:
        case CosmeticObject::TentArea3:
        case CosmeticObject::TentArea4: {
            // The tent values are neighbours in the enum, so the distance from TentArea1 plus one
            // is the area: TentArea3 is 7, TentArea1 is 5, and 7 - 5 + 1 gives 3. A value inserted
            // between them would shift the areas after it.
            const int area = static_cast<int>(targetObject) - static_cast<int>(CosmeticObject::TentArea1) + 1;
            return tents ? ObjectOf(tents->GetTendaVaruk(area)) : nullptr;
        }
        case CosmeticObject::UtensilTable:
            // The stall's utensils stand on its rack; no table of their own is dressed.
            return nullptr;
    }
    // Reached just for a number that is no CosmeticObject, since each named value returns inside
    // the switch.
    return nullptr;
}

int CosmeticContainer::GetTargetObjectTier() const {
    const auto kitchen = CookingSystem::Existing();
    const auto storage = StorageSystem::Existing();
    switch (targetObject) {
        case CosmeticObject::RiceCooker:
            return kitchen ? kitchen->GetCurrentUtensilTier(BusinessFeatureIDEnum::RiceCooker) : -1;
        case CosmeticObject::FryingPan:
            return kitchen ? kitchen->GetCurrentUtensilTier(BusinessFeatureIDEnum::FryingPan) : -1;
        case CosmeticObject::AssemblingTable:
            return kitchen ? kitchen->GetCurrentUtensilTier(BusinessFeatureIDEnum::AssemblingDesk) : -1;
        case CosmeticObject::CoolerBox:
            return storage ? storage->GetStorageBoxTier() : -1;
        case CosmeticObject::StorageRack:
            return storage ? storage->GetStorageRackTier() : -1;
        default:
            return -1;
    }
}

// The target is stored before anything is spawned because Create reads it from _targetObject. A
// container with affectedByTier set does not fall back to cosmeticAsset: with an empty tier list
// the object keeps its present look.
void CosmeticContainer::EquipCosmetic() {
    _targetObject = GetTargetObject();
    if (!_targetObject) return;
    if (affectedByTier) {
        if (!tierCosmeticAsset.empty()) EquipCosmeticWithTier();
        return;
    }
    if (cosmeticAsset) Create(*cosmeticAsset);
}

void CosmeticContainer::EquipCosmeticWithTier() {
    const int tier = GetTargetObjectTier();
    _currentObjectTier = tier;
    // The tier is a zero-based index. With three assets, tiers 0 to 2 have a visual, while tier 3,
    // or -1 for no tier, leaves the object as it is; so does an empty slot in the list.
    if (tier < 0 || tier >= static_cast<int>(tierCosmeticAsset.size())) return;
    if (const Template* asset = tierCosmeticAsset[tier]) Create(*asset);
}

void CosmeticContainer::Create(const Template& asset) const {
    Object& visual = asset.Spawn();
    const auto target = _targetObject;
    const auto holder = target ? target->Get<ICosmeticObject>() : nullptr;
    // The visual is in the scene already at this point, so when nothing can take it over it has to
    // be released here.
    if (!holder) return CosmeticSystem::DestroyCurrentObject(visual);
    holder->SetObjectVisual(visual);
}

// The system

void CosmeticSystem::Describe(Type<CosmeticSystem>& type) {
    type.Field("riceCooker", &CosmeticSystem::riceCooker);
    type.Field("fryingPan", &CosmeticSystem::fryingPan);
    type.Field("assemblingTable", &CosmeticSystem::assemblingTable);
    type.Field("coolerBox", &CosmeticSystem::coolerBox);
    type.Field("storageRacks", &CosmeticSystem::storageRacks);
    type.Field("tentArea1", &CosmeticSystem::tentArea1);
    type.Field("tentArea2", &CosmeticSystem::tentArea2);
    type.Field("tentArea3", &CosmeticSystem::tentArea3);
    type.Field("tentArea4", &CosmeticSystem::tentArea4);
    type.Field("utensilTable", &CosmeticSystem::utensilTable);
    type.State("CurrentUsedTheme", &CosmeticSystem::CurrentUsedTheme);
}
VARUK_REGISTER(CosmeticSystem);

// The pointer leads to a member of this system, so it must not be kept longer than the system
// lives.
std::vector<CosmeticContainer>* CosmeticSystem::ListOf(CosmeticObject obj) {
    switch (obj) {
        case CosmeticObject::RiceCooker:
            return &riceCooker;
        case CosmeticObject::FryingPan:
            return &fryingPan;
        case CosmeticObject::AssemblingTable:
            return &assemblingTable;
        case CosmeticObject::CoolerBox:
            return &coolerBox;
        case CosmeticObject::StorageRack:
            return &storageRacks;
        case CosmeticObject::TentArea1:
            return &tentArea1;
        case CosmeticObject::TentArea2:
            return &tentArea2;
        case CosmeticObject::TentArea3:
            return &tentArea3;
        case CosmeticObject::TentArea4:
            return &tentArea4;
        case CosmeticObject::UtensilTable:
            return &utensilTable;
    }
    return nullptr;
}

CosmeticContainer* CosmeticSystem::GetCosmeticContainer(CosmeticTheme theme, CosmeticObject obj) {
    std::vector<CosmeticContainer>* list = ListOf(obj);
    if (!list) return nullptr;
    // The first container of the theme wins; a second one in the same list is not reached by this
    // lookup. The result points into the vector and is void once that vector grows.
    const auto found = std::ranges::find(*list, theme, &CosmeticContainer::theme);
    return found == list->end() ? nullptr : &*found;
}

void CosmeticSystem::ChangeTheme(CosmeticTheme theme) {
    CurrentUsedTheme = theme;
    // Walks the enum by number, 0 to 9, so UtensilTable has to stay the last value. An object with
    // no container for this theme is passed over and keeps the visual it had.
    for (int obj = 0; obj <= static_cast<int>(CosmeticObject::UtensilTable); ++obj) {
        if (CosmeticContainer* container = GetCosmeticContainer(theme, static_cast<CosmeticObject>(obj)))
            container->EquipCosmetic();
    }
}

// Dresses one object again in the theme worn now. The tier is read afresh on the way, so a call
// after a tier change brings the visual of the new tier.
void CosmeticSystem::UpdateObjectTheme(CosmeticObject target) {
    if (CosmeticContainer* container = GetCosmeticContainer(CurrentUsedTheme, target))
        container->EquipCosmetic();
}

void CosmeticSystem::DestroyCurrentObject(Object& obj) {
    obj.Destroy();
}

void CosmeticSystem::Load(const CosmeticData& data) {
    // The number is checked before the cast: 0 to 4 are themes, while -1 or 5 gives Default. A
    // theme added after Jepang needs this upper bound moved, or it would load as Default.
    const int theme = data.currentCosmetic;
    CurrentUsedTheme = theme >= 0 && theme <= static_cast<int>(CosmeticTheme::Jepang)
                           ? static_cast<CosmeticTheme>(theme)
                           : CosmeticTheme::Default;
}

bool CosmeticSystem::CanInitialize() const {
    const auto kitchen = CookingSystem::Existing();
    const auto storage = StorageSystem::Existing();
    return kitchen && storage && kitchen->IsInitialize && storage->IsInitialize;
}

void CosmeticSystem::WaitForInitialize(std::function<void()> callback) {
    // When all is ready the callback runs at once, before this call returns; otherwise it runs in
    // a later frame. Callers must cope with both.
    if (CanInitialize()) return callback();
    StartRoutine(AwaitKitchen(std::move(callback)));
}

// Takes the callback by value so that the routine holds its own copy while it waits, long after
// the caller's has gone.
Routine CosmeticSystem::AwaitKitchen(std::function<void()> callback) {
    while (!CanInitialize()) co_await NextFrame();
    callback();
}

void CosmeticSystem::OnStart() {
    // Away from the stall the theme is only chosen and kept, for the stall to wear on the way back.
    if (!CookingSystem::Existing()) return;
    // The theme is read when the callback runs, not when it is handed over, so a Load during the
    // wait still counts.
    WaitForInitialize([this] { ChangeTheme(CurrentUsedTheme); });
}

// The theme screen

void CosmeticProduct::Describe(Type<CosmeticProduct>& type) {
    type.Field("theme", &CosmeticProduct::theme);
    type.Field("cosmeticName", &CosmeticProduct::cosmeticName).Names(TextIds());
    type.Field("cosmeticSprite", &CosmeticProduct::cosmeticSprite);
}

void UICosmeticEntry::Describe(Type<UICosmeticEntry>& type) {
    type.Field("Product", &UICosmeticEntry::Product);
    type.Field("cosmeticName", &UICosmeticEntry::cosmeticName).Required();
    type.Field("itemSprite", &UICosmeticEntry::itemSprite);
    type.Field("equipButton", &UICosmeticEntry::equipButton).Required();
    type.Field("equipIndicator", &UICosmeticEntry::equipIndicator).Required();
    type.Operation("EquipButton", &UICosmeticEntry::EquipButton);
}
VARUK_REGISTER(UICosmeticEntry);

void UICosmeticEntry::OnStart() {
    cosmeticName->SetStringIDText(Product.cosmeticName);
    if (itemSprite && Product.cosmeticSprite) itemSprite->SetSprite(Product.cosmeticSprite);
    Refresh();
}

void UICosmeticEntry::Refresh() {
    equipButton->SetActive(!Product.IsUsed);
    equipIndicator->SetActive(Product.IsUsed);
}

void UICosmeticEntry::EquipButton() {
    // The theme has to change before the event is raised: RefreshUI answers it by comparing each
    // entry with CurrentUsedTheme, and would otherwise mark the old one.
    if (const auto cosmetics = CosmeticSystem::Existing()) cosmetics->ChangeTheme(Product.theme);
    Product.IsUsed = true;
    PlaySFX("Click Select");
    onCosmeticEquiped.Raise();
}

void UICosmetic::Describe(Type<UICosmetic>& type) {
    type.Base<PanelScreen>();
    type.Field("productEntry", &UICosmetic::productEntry).Required();
    type.Operation("InitializeUI", &UICosmetic::InitializeUI);
}
VARUK_REGISTER(UICosmetic);

void UICosmetic::InitializeUI() {
    const auto cosmetics = CosmeticSystem::Existing();
    // Listeners are added on the first opening alone; adding them on each would make one click
    // refresh the list several times over.
    if (!std::exchange(_isInitialize, true)) {
        for (const auto& entry : productEntry) {
            entry->onCosmeticEquiped.Add(this, &UICosmetic::RefreshUI);
            if (cosmetics && entry->Product.theme == cosmetics->CurrentUsedTheme)
                entry->Product.IsUsed = true;
        }
    }
    RefreshUI();
}

void UICosmetic::RefreshUI() {
    const auto cosmetics = CosmeticSystem::Existing();
    const CosmeticTheme current = cosmetics ? cosmetics->CurrentUsedTheme : CosmeticTheme::Default;
    // The screen outlives the scene, whose system may have been given another theme meanwhile.
    for (const auto& entry : productEntry) {
        // Marks are worked out from the system's theme rather than switched one by one, which also
        // clears the entry that was used before.
        entry->Product.IsUsed = entry->Product.theme == current;
        entry->Refresh();
    }
}

}  // namespace varuk

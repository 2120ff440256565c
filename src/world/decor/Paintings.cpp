/*
 * Hangs pictures on paintings, writes text on planks, swaps a mesh texture between day and night,
 * and rolls which scenery a day shows. PaintingPictureManager holds the catalogues and raises a
 * timed event; each PaintingScript subscribes when it first finds the manager, and uses the event
 * to retry a picture that is not in place. Loads finish in a deferred callback, which compares the
 * number it was given with the current one and drops out if they differ. Timers, rolls and clock
 * listeners are set up through WhenLoaded.
 */
#include "world/decor/Paintings.h"

#include <charconv>

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLabel.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "world/clock/DayNightManager.h"

namespace varuk {
namespace {

/// Once the scene's game manager has loaded the save; at once in a scene without one, such as the menu, where
/// asking for it would make one.
void WhenLoaded(const Lifetime* owner, std::function<void()> callback) {
    if (GameManager::Existing()) return GameManager::WaitUntilInitialize(owner, std::move(callback));
    callback();
}

}  // namespace

void SpriteReference::Describe(Type<SpriteReference>& type) {
    type.Field("sprite", &SpriteReference::sprite).Required();
}

void PaintingPictureManager::Describe(Type<PaintingPictureManager>& type) {
    using Self = PaintingPictureManager;
    type.Field("basicPaintings", &Self::basicPaintings);
    type.Field("legendaryPaintings", &Self::legendaryPaintings);
    type.Field("onCheckForPaintingProperties", &Self::onCheckForPaintingProperties);
}
VARUK_REGISTER(PaintingPictureManager);

void PaintingPictureManager::OnStart() {
    // Until this runs, _timer is 0, which OnFrame takes as not running, so no check goes out
    // before the save is loaded.
    WhenLoaded(this, [this] { _timer = PAINTING_PROPERTIES_CHECK_INTERVAL; });
}

void PaintingPictureManager::OnFrame() {
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    _timer = PAINTING_PROPERTIES_CHECK_INTERVAL;
    onCheckForPaintingProperties.Raise();
}

std::vector<SpriteReference>* PaintingPictureManager::Catalogue(PaintingTypeEnum type) {
    switch (type) {
        case PaintingTypeEnum::Basic:
            return &basicPaintings;
        case PaintingTypeEnum::Legendary:
            return &legendaryPaintings;
    }
    // Reached only by a value outside the enum. GetAssetReference and GetListSprite treat the null
    // like a catalogue without pictures.
    return nullptr;
}

const std::vector<SpriteReference>* PaintingPictureManager::Catalogue(PaintingTypeEnum type) const {
    // The other overload only picks an address and writes nothing, which is what lets the cast
    // reuse its switch.
    return const_cast<PaintingPictureManager*>(this)->Catalogue(type);
}

// The index counts the whole catalogue, loaded or not, whereas GetPaintingSprite counts loaded
// pictures only.
const Sprite* PaintingPictureManager::GetAssetReference(PaintingTypeEnum type, int idx) const {
    const auto* catalogue = Catalogue(type);
    if (!catalogue || idx < 0 || idx >= static_cast<int>(catalogue->size())) return nullptr;
    return (*catalogue)[idx].sprite;
}

std::vector<const Sprite*> PaintingPictureManager::GetListSprite(PaintingTypeEnum type) const {
    std::vector<const Sprite*> loaded;
    if (const auto* catalogue = Catalogue(type)) {
        for (const SpriteReference& entry : *catalogue) {
            // Skipping unloaded entries shifts positions: if entries 0 and 2 of three are loaded,
            // index 1 of the result is catalogue entry 2.
            if (entry.cachedSprite) loaded.push_back(entry.cachedSprite);
        }
    }
    return loaded;
}

const Sprite* PaintingPictureManager::GetPaintingSprite(PaintingTypeEnum type, int idx) const {
    const std::vector<const Sprite*> loaded = GetListSprite(type);
    return idx >= 0 && idx < static_cast<int>(loaded.size()) ? loaded[idx] : nullptr;
}

int PaintingPictureManager::GetNextPaintingIdx(PaintingTypeEnum type, int idx) const {
    // With three pictures loaded, 1 gives 2 and 2 gives 0. With none loaded, an index of 0 or more
    // gives 0, so the pictures must be loaded before this is asked.
    return idx + 1 < static_cast<int>(GetListSprite(type).size()) ? idx + 1 : 0;
}

void PaintingPictureManager::GetAllSprite(std::function<void(std::vector<const Sprite*>)> callback) {
    // One load runs at a time: a new request stops the earlier routine, whose callback is then not
    // called.
    StopRoutine(_activeCoroutine);
    _activeCoroutine = StartRoutine(LoadAll(std::move(callback)));
}

Routine PaintingPictureManager::LoadAll(std::function<void(std::vector<const Sprite*>)> callback) {
    // This clears each cached sprite first, so the loop below waits for the new load even if the
    // pictures had been there before.
    LoadAllPictures();
    while (!basicPaintings.empty() && !basicPaintings.front().cachedSprite) co_await NextFrame();
    std::vector<const Sprite*> all = GetListSprite(PaintingTypeEnum::Basic);
    for (const Sprite* legendary : GetListSprite(PaintingTypeEnum::Legendary)) all.push_back(legendary);
    // Cleared before the callback, so that a callback asking for the pictures again does not stop
    // the routine it is running in.
    _activeCoroutine = {};
    callback(std::move(all));
}

void PaintingPictureManager::LoadAllPictures() {
    for (auto* catalogue : {&basicPaintings, &legendaryPaintings}) {
        for (std::size_t i = 0; i < catalogue->size(); ++i) {
            SpriteReference& entry = (*catalogue)[i];
            entry.cachedSprite = nullptr;
            // Both catalogues draw on one counter, so a later load of the same entry gets a
            // different number. Counting starts at 1, which leaves 0 to mean that no load is held.
            const int handle = entry.asyncHandler = nextHandle++;
            // The picture comes a frame later; kept only while somebody waits for it.
            GetWorld().Later(this, [this, catalogue, i, handle] {
                // The entry is looked up again by index because the vectors are public and may
                // have been resized meanwhile. The number no longer matches after a newer load or
                // a release.
                if (i >= catalogue->size() || (*catalogue)[i].asyncHandler != handle) return;
                SpriteReference& loaded = (*catalogue)[i];
                if (_activeCoroutine.IsRunning()) {
                    loaded.cachedSprite = loaded.sprite;
                } else {
                    loaded.asyncHandler = 0;
                }
            });
        }
    }
}

void PaintingPictureManager::ReleaseAllPictures() {
    for (auto* catalogue : {&basicPaintings, &legendaryPaintings}) {
        // Only the sprite is carried over. The number falls back to 0, so callbacks still queued
        // for the entry drop out.
        for (SpriteReference& entry : *catalogue) entry = {.sprite = entry.sprite};
    }
    // A LoadAll still waiting would wait for a picture that no longer comes, so it is stopped too.
    StopRoutine(_activeCoroutine);
}

void PaintingScript::Describe(Type<PaintingScript>& type) {
    using Self = PaintingScript;
    type.Field("paintingType", &Self::paintingType);
    type.Field("paintingIdx", &Self::paintingIdx);
    type.Field("imageSprite", &Self::imageSprite).Required();
    type.Field("matIdx", &Self::matIdx);
    type.Operation("ShowNextPicture", &Self::ShowNextPicture);
}
VARUK_REGISTER(PaintingScript);

void PaintingScript::OnStart() {
    // A sprite here means that SetItemProperties has already run and found its picture. Otherwise
    // the painting feeds its own index through the same path, which both loads and subscribes.
    if (!sprite) SetItemProperties(GetItemProperties());
}

void PaintingScript::SetItemProperties(const std::string& itemProperties) {
    int idx = 0;
    const auto [end, error] =
        std::from_chars(itemProperties.data(), itemProperties.data() + itemProperties.size(), idx);
    // The text must be a number from end to end: "4" gives 4, while "4b" and an empty text give 0.
    paintingIdx = error == std::errc() && end == itemProperties.data() + itemProperties.size() ? idx : 0;
    const auto catalogue = PaintingPictureManager::Existing();
    sprite = catalogue ? catalogue->GetAssetReference(paintingType, paintingIdx) : nullptr;
    if (sprite) {
        SetPaintingSprite();
    } else {
        // A number beyond the catalogue leaves the canvas blank.
        asyncHandler = 0;
        cachedSprite = nullptr;
        if (imageSprite) imageSprite->SetSprite(nullptr);
    }
    // Subscribing does not depend on the picture being found, so a blank painting is checked again
    // later. The flag is needed because each retry comes back through this method and would add
    // another listener.
    if (catalogue && !_isListenerSubscribed) {
        catalogue->onCheckForPaintingProperties.Add(this, [this] { CheckForPaintingProperties(); });
        _isListenerSubscribed = true;
    }
}

void PaintingScript::SetPaintingSprite() {
    if (!imageSprite) return;
    // Two calls in one frame, starting from 1, take the numbers 2 and 3. Only the callback holding
    // 3 then sets the picture; the other finds a mismatch and returns.
    const int handle = asyncHandler = asyncHandler + 1;
    cachedSprite = nullptr;
    GetWorld().Later(this, [this, handle] {
        if (asyncHandler != handle) return;
        cachedSprite = sprite;
        if (imageSprite) imageSprite->SetSprite(cachedSprite);
    });
}

void PaintingScript::CheckForPaintingProperties() {
    // Zero stands for a blank or released painting, and a null sprite for a load that has not
    // arrived. Passing back its own property keeps the index and repeats the lookup.
    if (asyncHandler == 0 || !cachedSprite) SetItemProperties(GetItemProperties());
}

void PaintingScript::ReleasePicture() {
    // Callbacks hold numbers from 1 up, so 0 turns away one that is still queued.
    asyncHandler = 0;
    cachedSprite = nullptr;
    _isListenerSubscribed = false;
}

void PaintingScript::ShowNextPicture() {
    const auto catalogue = PaintingPictureManager::Existing();
    if (!catalogue) return;
    // The list itself is not used. What counts is that the load is over, since GetNextPaintingIdx
    // goes by the loaded pictures.
    catalogue->GetAllSprite([this, type = paintingType](const std::vector<const Sprite*>&) {
        // Found anew because the callback can come frames later.
        const auto pictures = PaintingPictureManager::Existing();
        if (pictures) SetItemProperties(std::to_string(pictures->GetNextPaintingIdx(type, paintingIdx)));
    });
}

void PlankScript::Describe(Type<PlankScript>& type) {
    type.Field("displayText", &PlankScript::displayText).Required();
    type.Field("currText", &PlankScript::currText);
    type.Operation("Interact", &PlankScript::Interact);
}
VARUK_REGISTER(PlankScript);

void PlankScript::SetItemProperties(const std::string& itemProperties) {
    currText = itemProperties;
    SetDisplayText();
}

void PlankScript::SetDisplayText() {
    if (displayText) displayText->SetText(currText);
}

void PlankScript::Interact() {
    PlaySFX("Papan");
    UIUtilityManager::Instance()->ShowPopUpWindowTextBox({
        .titleStringID = "plank-popup-title",
        .contentStringID = "plank-popup-content",
        .inputFillText = currText,
        .onOk =
            [plank = Handle<PlankScript>(this)](const std::string& text) {
                // The plank may be gone by the time the player confirms, so the handle is tested
                // first. SetItemProperties then changes the stored text and the label together.
                if (plank) plank->SetItemProperties(text);
            },
        .okBtnStringID = "general_ok",
        .cancelBtnStringID = "general-cancel",
        .lockInputAndPauseGame = true,
    });
}

void PaintingDayNightScript::Describe(Type<PaintingDayNightScript>& type) {
    using Self = PaintingDayNightScript;
    type.Field("dayTexture", &Self::dayTexture).Required();
    type.Field("nightTexture", &Self::nightTexture).Required();
    type.Field("mesh", &Self::mesh).Required();
    type.Field("matIdx", &Self::matIdx);
}
VARUK_REGISTER(PaintingDayNightScript);

void PaintingDayNightScript::OnStart() {
    WhenLoaded(this, [this] { Init(); });
}

void PaintingDayNightScript::Init() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    // Set once right away, since the events below report only later changes.
    SetTexture();
    clock->OnDayStartEvent.Add(this, [this] { SetTexture(); });
    clock->OnNightStartEvent.Add(this, [this] { SetTexture(); });
}

void PaintingDayNightScript::SetTexture() {
    const auto clock = DayNightManager::Existing();
    if (!clock || !mesh || !dayTexture || !nightTexture) return;
    const std::vector<std::string> slots = mesh->SlotNames();
    // An index outside the slots leaves the mesh alone. Otherwise only the texture is written and
    // the slot's material stays, unlike in PutPaintIntoSlot, which replaces the whole slot.
    if (matIdx < 0 || matIdx >= static_cast<int>(slots.size())) return;
    // Only this renderer's slot: the model and its other users stay as they are.
    mesh->GetSlot(slots[matIdx]).texture = (clock->IsNight() ? nightTexture : dayTexture)->GetTexture();
}

void DailyObjectRandomActivator::Describe(Type<DailyObjectRandomActivator>& type) {
    using Self = DailyObjectRandomActivator;
    type.Field("activateRandomChance", &Self::activateRandomChance);
    type.Field("objects", &Self::objects);
    type.State("isShown", &Self::isShown);
}
VARUK_REGISTER(DailyObjectRandomActivator);

DailyObjectRandomActivator::DailyObjectRandomActivator() : rolls(0x6475726961ULL) {}

void DailyObjectRandomActivator::OnStart() {
    WhenLoaded(this, [this] {
        RollRandom();
        // Without this manager the roll made at the start stands for as long as the scene runs,
        // unless RollRandom is called from outside.
        if (const auto restaurant = RestoVarukTombiManager::Existing())
            restaurant->OnNextDay.Add(this, [this] { RollRandom(); });
    });
}

void DailyObjectRandomActivator::RollRandom() {
    const int roll = rolls.Range(0, 100);
    // With a chance of 30, a roll of 29 shows the objects and a roll of 30 hides them. A chance of
    // 0 never shows them, as the lowest roll is 0.
    isShown = activateRandomChance > static_cast<float>(roll);
    objects.ActivateDeactivateObjects(isShown);
}

}  // namespace varuk

/*
 * Plays the won rewards one after another on a stage, the first through `sequence1` and those
 * after it through `sequence2`. SetSequenceReal takes the list and starts; PlaySequence2 moves
 * `index` on and dresses the stage again, or fades out after the last reward. Both rely on
 * SetSequence for the crate, the name and the copy of the item. The normal end and the skip meet
 * in Finish, which gives control back and raises `onSequenceDone`. `isRunning` guards advancing,
 * skipping and finishing, so a late call to them does nothing.
 */
#include "progression/loot/LootboxSequenceScript.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameInputManager.h"
#include "core/texts/LanguageLibraryManager.h"
#include "engine/Engine.h"
#include "engine/animation/Sequence.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/widgets/TextLabel.h"
#include "player/hub/PlayerScript.h"
#include "ui/dialogs/UIUtilityManager.h"
#include "world/items/BuildItem.h"
#include "world/items/DataManager.h"

namespace varuk {
namespace {

/// The largest side of a shown item, in the stand's own measure.
constexpr float kShownSize = 0.46f;
// Indexed by the rarity's number, as is the colour table below: the two must keep the same order
// and length, and ShowName's clamp to 0..4 must match them.
constexpr std::array kRarityIDs{"rarity-common", "rarity-uncommon", "rarity-rare", "rarity-epic",
                                "rarity-legendary"};
constexpr std::array kRarityColors{"#86603f", "#3d9a37", "#2f86dd", "#9a4fe0", "#d88a00"};

}  // namespace

void LootboxSequenceScript::Describe(Type<LootboxSequenceScript>& type) {
    using Self = LootboxSequenceScript;
    // The required fields are used below without a null check; the optional ones are tested before
    // each use.
    type.Field("sequence1", &Self::sequence1).Required();
    type.Field("sequence2", &Self::sequence2).Required();
    type.Field("uncommonCrate", &Self::uncommonCrate);
    type.Field("rareCrate", &Self::rareCrate);
    type.Field("epicCrate", &Self::epicCrate);
    type.Field("legendaryCrate", &Self::legendaryCrate);
    type.Field("uncommonCrateFloor", &Self::uncommonCrateFloor);
    type.Field("rareCrateFloor", &Self::rareCrateFloor);
    type.Field("epicCrateFloor", &Self::epicCrateFloor);
    type.Field("legendaryCrateFloor", &Self::legendaryCrateFloor);
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("skipBtn", &Self::skipBtn);
    type.Field("nameLabel", &Self::nameLabel);
    type.Field("rarityLabel", &Self::rarityLabel);
    // PlaySequence2 and PlayRevealSound have no caller within this class: they are registered by
    // name so that they can be triggered from outside it.
    type.Operation("PlayRevealSound", &Self::PlayRevealSound);
    type.Operation("PlaySequence2", &Self::PlaySequence2);
    type.Operation("SkipSequence", &Self::SkipSequence);
}
VARUK_REGISTER(LootboxSequenceScript);

// An empty list returns before anything is changed, and `onSequenceDone` is not raised for it.
void LootboxSequenceScript::SetSequenceReal(std::vector<RewardData> rewards) {
    if (rewards.empty()) return;
    if (const auto audio = AudioManager::Existing()) audio->PauseBGM();
    if (const auto player = PlayerScript::Existing()) player->SetObjectDuringSequence(false);
    if (const auto modes = GameInputManager::Existing()) modes->SetIsInSequenceCutscene(true);
    // The reveal needs running time even when it starts from a paused game. Finish does not itself
    // set the scale back.
    Time::SetScale(1);
    isRunning = true;
    // The list and the index must be in place before SetSequence, which reads the name to show
    // from them.
    _items = std::move(rewards);
    index = 0;
    const BuildItem* item = DataManager::GetBuildItemData(_items[0].RewardID);
    SetSequence(static_cast<int>(_items[0].itemRarity), item ? item->GetTemplate() : nullptr);
    sequence1->GetObject().SetActive(true);
    sequence1->Play();
    if (skipBtn) skipBtn->SetActive(true);
    // The copy is a child of `spawnPos`, so it stays hidden with it until `spawnPos` is switched
    // on.
    spawnPos->SetActive(false);
}

void LootboxSequenceScript::SetSequence(int rarity, const Template* item) {
    const std::array crates{uncommonCrate, rareCrate, epicCrate, legendaryCrate};
    const std::array floors{uncommonCrateFloor, rareCrateFloor, epicCrateFloor, legendaryCrateFloor};
    if (rarity >= 1 && rarity <= 4) {
        // The arrays start at rarity 1, hence the shift by one: rarity 3 shows index 2, the epic
        // crate and its floor, and hides the other three.
        for (int each = 0; each < 4; ++each) {
            if (crates[each]) crates[each]->SetActive(each == rarity - 1);
            if (floors[each]) floors[each]->SetActive(each == rarity - 1);
        }
    }
    // Done before the null check, so a reward without a template still shows its name and rarity.
    if (index < std::ssize(_items)) ShowName(_items[index]);
    if (!item) return;
    Object& copy = item->Spawn({.parent = spawnPos.Get()});
    _spawnedItem = &copy;
    // Keeps physics from pulling the copy off the stand.
    if (const auto body = copy.Get<RigidBody>()) body->SetKinematic(true);
    // Small things grow and large ones shrink, so that each fills the stand without leaving the view. Its
    // lowest point stands on the stand: what hangs from a ceiling is lifted by its drop rather than turned
    // over, which would show it upside down.
    if (const auto box = copy.Get<BoxCollider>()) {
        const Vec3 size = box->Size();
        const float largest = std::max({size.x, size.y, size.z});
        // A largest side of 0.4 gives 0.46 / 0.4 = 1.15; a side of 2.3 would give 0.2 and is held
        // at 0.5. A box without size keeps scale 1 instead of dividing by zero.
        const float scale = largest > 0 ? std::clamp(kShownSize / largest, 0.5f, 1.6f) : 1;
        copy.SetLocalScale(Vec3(scale));
        // The box's bottom is its centre less half its height, scaled with the copy. With centre
        // 0.1, height 0.4 and scale 1.15 the bottom lies at -0.115, so the copy is raised by
        // 0.115.
        copy.SetLocalPosition({0, -(box->Center().y - size.y / 2) * scale, 0});
    }
}

// Three rewards take `index` through 0, 1 and 2; the call that makes it 3 starts the fade.
void LootboxSequenceScript::PlaySequence2() {
    if (!isRunning) return;
    ++index;
    if (index < std::ssize(_items)) {
        // The old copy goes first, since SetSequence overwrites the only handle to it kept here.
        if (_spawnedItem) _spawnedItem->Destroy();
        _spawnedItem = nullptr;
        sequence1->GetObject().SetActive(false);
        sequence2->GetObject().SetActive(true);
        const BuildItem* item = DataManager::GetBuildItemData(_items[index].RewardID);
        SetSequence(static_cast<int>(_items[index].itemRarity), item ? item->GetTemplate() : nullptr);
        spawnPos->SetActive(false);
        // One sequence serves the second reward and those after it, so a play still under way is
        // stopped before it starts over.
        if (sequence2->IsPlaying()) sequence2->Stop();
        sequence2->Play();
        return;
    }
    // The last item stays in view until the screen is black. The fade runs in real time: the finish pauses
    // the game again under it.
    const Handle<LootboxSequenceScript> self = this;
    UIUtilityManager::Instance()->FadeTransition({
        .in = {.seconds = 0.1f,
               .easing = Ease::InSine,
               .onDone =
                   [self] {
                       // The component may be gone when the fade completes, hence the checked
                       // handle. After a skip during the fade, Finish returns at its own guard.
                       if (self) self->Finish();
                   }},
        .out = {.delay = 1, .seconds = 0.5f, .easing = Ease::OutSine},
    });
}

void LootboxSequenceScript::ShowName(const RewardData& reward) {
    const auto rarity = std::clamp(static_cast<int>(reward.itemRarity), 0, 4);
    if (nameLabel) nameLabel->SetText(reward.nameFinal());
    if (rarityLabel) {
        rarityLabel->SetText(fmt::format("<{}>{}", kRarityColors[rarity], Translate(kRarityIDs[rarity])));
    }
}

void LootboxSequenceScript::PlayRevealSound() {
    // During the closing fade `index` equals the number of rewards, and this check keeps it from
    // reading past the end.
    if (index >= std::ssize(_items)) return;
    switch (_items[index].itemRarity) {
        case RarityEnum::Common:
            return PlaySFX("Lootbox Common");
        case RarityEnum::Legendary:
            return PlaySFX("Lootbox Legendary");
        default:
            return PlaySFX("Lootbox Rare");
    }
}

void LootboxSequenceScript::OnFrame() {
    // Escape is held back meanwhile, so that it can skip.
    if (isRunning && The<Input>().Action("Cancel").WasPressed()) SkipSequence();
}

// Ends the whole reveal, not just the current reward, and without the fade: listeners of
// `onSequenceDone` run within this call.
void LootboxSequenceScript::SkipSequence() {
    if (!isRunning) return;
    if (_spawnedItem) _spawnedItem->Destroy();
    _spawnedItem = nullptr;
    Finish();
}

void LootboxSequenceScript::Finish() {
    if (!isRunning) return;
    // Cleared before anything else, so that a second call, even from a listener of the event,
    // stops at the guard and the event is raised once per reveal.
    isRunning = false;
    sequence1->GetObject().SetActive(false);
    sequence2->GetObject().SetActive(false);
    if (_spawnedItem) _spawnedItem->Destroy();
    _spawnedItem = nullptr;
    if (const auto player = PlayerScript::Existing()) player->SetObjectDuringSequence(true);
    if (const auto modes = GameInputManager::Existing()) modes->SetIsInSequenceCutscene(false);
    if (skipBtn) skipBtn->SetActive(false);
    // Raised after the player and the input mode are restored, so listeners find the game out of
    // the cutscene. The music resumes only after they return.
    onSequenceDone.Raise();
    if (const auto audio = AudioManager::Existing()) audio->ResumeBGM();
}

}  // namespace varuk

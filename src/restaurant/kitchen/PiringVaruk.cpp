/*
 * Keeps what a plate carries as plain flags and makes its visuals follow them. Adding a portion
 * sets its flag and lets it grow into place, while SetVisual redraws everything at full size from
 * the flags, as after a load or a change to takeaway. The whole state can be written to a string
 * and read back, which is how TakePiring moves the plate into a hand slot before it empties this
 * one. OnCreate must have noted the portions' sizes before any of them grows or settles.
 */
#include "restaurant/kitchen/PiringVaruk.h"

#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"
#include "player/hands/PickupPlaceScript.h"
#include "restaurant/kitchen/PropertyFields.h"
#include "world/inventory/InventoryManager.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

void Show(const Handle<Object>& visual, bool shown) {
    if (visual) visual->SetActive(shown);
}

/// Shows or hides a portion at its own size, ending any growth.
void Settle(const Handle<Object>& visual, Vec3 fullScale, bool shown) {
    if (!visual) return;
    // A growth still running would go on changing the scale that is set next.
    Tween::CancelAll(*visual);
    visual->SetLocalScale(fullScale);
    visual->SetActive(shown);
}

Vec3 ScaleOf(const Handle<Object>& visual) {
    return visual ? visual->LocalScale() : Vec3(1);
}

}  // namespace

void PiringVaruk::Describe(Type<PiringVaruk>& type) {
    type.Field("varukPickable", &PiringVaruk::varukPickable);
    type.Field("nasiVisual", &PiringVaruk::nasiVisual).Required();
    type.Field("lalapVisual", &PiringVaruk::lalapVisual).Required();
    type.Field("tombiVisual", &PiringVaruk::tombiVisual).Required();
    type.Field("sambalVisual", &PiringVaruk::sambalVisual).Required();
    type.Field("takeAwaySambalVisual", &PiringVaruk::takeAwaySambalVisual);
    type.Field("normalVisual", &PiringVaruk::normalVisual);
    type.Field("takeAwayVisual", &PiringVaruk::takeAwayVisual);
    type.Field("canvasNum", &PiringVaruk::canvasNum);
    type.Field("custNumText", &PiringVaruk::custNumText);
    type.State("HasRice", &PiringVaruk::HasRice);
    type.State("HasLalap", &PiringVaruk::HasLalap);
    type.State("HasTombi", &PiringVaruk::HasTombi);
    type.State("HasSambal", &PiringVaruk::HasSambal);
    type.State("IsTakeAway", &PiringVaruk::IsTakeAway);
    type.State("TargetCustId", &PiringVaruk::TargetCustId);
    type.State("TargetCustNum", &PiringVaruk::TargetCustNum);
    type.Operation("AddIngredient", &PiringVaruk::AddIngredient);
    type.Operation("AddSambal", &PiringVaruk::AddSambal);
    type.Operation("SetTakeAway", &PiringVaruk::SetTakeAway);
    type.Operation("ResetPiring", &PiringVaruk::ResetPiring);
    type.Operation("TakePiring", &PiringVaruk::TakePiring);
}
VARUK_REGISTER(PiringVaruk);

void PiringVaruk::OnCreate() {
    // These must be read before the first growth, since Grow sets the scale to zero and the full
    // size could no longer be found on the object.
    nasiScale = ScaleOf(nasiVisual);
    lalapScale = ScaleOf(lalapVisual);
    tombiScale = ScaleOf(tombiVisual);
    sambalScale = ScaleOf(sambalVisual);
}

std::string PiringVaruk::GetItemProperties() const {
    // The order must match the indexes in SetItemProperties. Fish and rice for customer number 3,
    // with object 0, give "True|False|True|False|False|0|3".
    return fmt::format("{}|{}|{}|{}|{}|{}|{}", WriteBooleanWord(HasTombi), WriteBooleanWord(HasLalap),
                       WriteBooleanWord(HasRice), WriteBooleanWord(HasSambal), WriteBooleanWord(IsTakeAway),
                       TargetCustId, TargetCustNum);
}

void PiringVaruk::SetItemProperties(const std::string& itemProperties) {
    if (itemProperties.empty()) return;
    const auto fields = SplitPropertyFields(itemProperties);
    if (fields.size() < 5) return;
    // All five words are read before the first flag is stored, so that one bad word cannot leave
    // the plate half changed.
    std::optional<bool> flags[5];
    for (int i = 0; i < 5; ++i)
        if (!(flags[i] = ReadBooleanWord(fields[i]))) return;
    HasTombi = *flags[0];
    HasLalap = *flags[1];
    HasRice = *flags[2];
    HasSambal = *flags[3];
    IsTakeAway = *flags[4];
    // With five fields the flags are stored but the visuals stay as they were until SetVisual
    // runs.
    if (fields.size() < 6) return;

    TargetCustId = ReadInteger(fields[5]).value_or(0);
    if (fields.size() < 7) {
        Show(canvasNum, false);
        return;
    }
    // An unreadable number becomes -99, which ShowNumber treats like any number below 1: the card
    // is hidden.
    TargetCustNum = ReadInteger(fields[6]).value_or(-99);
    SetVisual();
}

bool PiringVaruk::HasIngredient(Ingredient ingredient) const {
    switch (ingredient) {
        case Ingredient::Tombi:
            return HasTombi;
        case Ingredient::Nasi:
            return HasRice;
        case Ingredient::Lalapan:
            return HasLalap;
        // Cabai and Undefined are no portions of a plate. Sambal is not an Ingredient either; it
        // has its own flag and AddSambal.
        default:
            return false;
    }
}

void PiringVaruk::AddIngredient(Ingredient ingredient) {
    switch (ingredient) {
        case Ingredient::Tombi:
            return AddTombi();
        case Ingredient::Nasi:
            return AddNasi();
        case Ingredient::Lalapan:
            return AddLalap();
        default:
            return;
    }
}

void PiringVaruk::AddNasi() {
    // The exchange sets the flag and gives its old value, so a second portion ends here and does
    // not start the growth again.
    if (std::exchange(HasRice, true)) return;
    Grow(nasiVisual, nasiScale);
}

void PiringVaruk::AddTombi() {
    if (std::exchange(HasTombi, true)) return;
    Grow(tombiVisual, tombiScale);
}

void PiringVaruk::AddLalap() {
    if (std::exchange(HasLalap, true)) return;
    Grow(lalapVisual, lalapScale);
}

void PiringVaruk::AddSambal() {
    if (std::exchange(HasSambal, true)) return;
    // The takeaway sambal has a visual of its own, which appears at once instead of growing.
    if (IsTakeAway) return Show(takeAwaySambalVisual, true);
    Grow(sambalVisual, sambalScale);
}

void PiringVaruk::Grow(const Handle<Object>& visual, Vec3 fullScale) {
    if (!visual) return;
    // An earlier growth is ended first, so that two never pull at the same scale. The portion then
    // goes from nothing to its own size in 0.75 seconds.
    Tween::CancelAll(*visual);
    visual->SetActive(true);
    visual->SetLocalScale(Vec3(0));
    Tween::Scale(*visual, fullScale, VISUAL_DURATION).Easing(Ease::OutCubic);
}

void PiringVaruk::SetTakeAway() {
    if (IsTakeAway) return;
    IsTakeAway = true;
    SetVisual();
}

void PiringVaruk::SetVisual() {
    Show(normalVisual, !IsTakeAway);
    Show(takeAwayVisual, IsTakeAway);
    // Settle ends any growth, so a portion that is still growing jumps to its full size here. A
    // takeaway plate hides all the open portions, whatever the flags say.
    Settle(nasiVisual, nasiScale, HasRice && !IsTakeAway);
    Settle(lalapVisual, lalapScale, HasLalap && !IsTakeAway);
    Settle(tombiVisual, tombiScale, HasTombi && !IsTakeAway);
    Settle(sambalVisual, sambalScale, HasSambal && !IsTakeAway);
    Show(takeAwaySambalVisual, HasSambal && IsTakeAway);
    ShowNumber();
}

void PiringVaruk::ShowNumber() {
    if (!canvasNum || !custNumText) return;
    // With no number to show, the old text may stay, because the card is hidden.
    if (TargetCustNum > 0) custNumText->SetText(std::to_string(TargetCustNum));
    canvasNum->SetActive(TargetCustNum > 0);
}

// The customer's fields and the number card are left alone. A growth under way is not ended here;
// Grow and Settle each cancel it before they set a size.
void PiringVaruk::ResetPiring() {
    Show(normalVisual, true);
    for (const Handle<Object>* visual :
         {&takeAwayVisual, &nasiVisual, &lalapVisual, &tombiVisual, &sambalVisual, &takeAwaySambalVisual})
        Show(*visual, false);
    IsTakeAway = HasRice = HasLalap = HasTombi = HasSambal = false;
}

void PiringVaruk::TakePiring() {
    const auto hands = PickupPlaceScript::Current();
    if (!hands || !varukPickable) return;
    // The state must be written into the slot before the reset, or the hand would get an empty
    // plate.
    InventoryManager::Instance()->ListHandItem.AddItemToSlot(
        {varukPickable, GetItemProperties()}, hands->CurrSelectedItemIdx(), ItemSourceChangeEnum::System);
    ResetPiring();
}

}  // namespace varuk

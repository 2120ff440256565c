/*
 * Spawns the kitchen's utensils from tier records and replaces them when their feature is
 * upgraded. Start-up and upgrades both go through TierFor, SpawnUtensils and SpawnAt. The three
 * stock counts here are a hand-over copy: Load fills them, spawning the table puts them on it, and
 * DespawnUtensils reads them back before the old table goes. While a table is live it holds the
 * current stock, so Save starts from the table and adds what is found elsewhere. The queries scan
 * the live lists and skip empty handles.
 */
#include "restaurant/cooking/CookingSystem.h"

#include "business/upgrades/BusinessUpgradeManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "progression/cosmetics/CosmeticSystem.h"
#include "restaurant/assembling/FoodAssemblingTable.h"
#include "restaurant/cooking/Utensils.h"
#include "restaurant/kitchen/ItemStock.h"
#include "restaurant/kitchen/PiringVaruk.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/CookStaff.h"
#include "restaurant/staff/StaffManager.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

using Feature = BusinessFeatureIDEnum;

// Null when there is no upgrade manager, as well as when the manager returns none, so callers need
// a single check.
const BusinessUpgradeFeatureContainer* FeatureOf(BusinessFeatureIDEnum feature) {
    const auto upgrades = BusinessUpgradeManager::Existing();
    return upgrades ? upgrades->GetFeature(feature) : nullptr;
}

/// Adds the portions of cooked stock, of a dish or of a sack of rice that staff carry, which would be lost to
/// a reload; a sack counts as the batch a cooker makes of it.
void KeepCarried(Object& carried, int riceBatch, CookingSystemData& data) {
    // Carried stock is added to the record being saved and not to the table, so saving changes
    // nothing in play and can be repeated.
    const auto add = [&data](Ingredient kind, int portions) {
        if (kind == Ingredient::Nasi) data.currentNasi += portions;
        if (kind == Ingredient::Tombi) data.currentTombi += portions;
        if (kind == Ingredient::Lalapan) data.currentLalap += portions;
    };
    // The kinds are tried in turn and the first match decides. For a sack of rice, 30 portions
    // with a riceBatch of 12 count as 12, and 8 count as 8; with a riceBatch of 0, meaning no
    // cooker to measure by, the whole sack counts.
    if (const auto food = carried.Get<VarukIngredient>()) {
        // Overcooked food matches this branch but adds nothing, so it is gone after a reload.
        if (!food->isOvercooked) add(food->type, food->stockAmount);
    } else if (const auto plate = carried.Get<PiringVaruk>()) {
        // A plate counts at most one portion of each kind: one with fish and rice adds 1 and 1,
        // and nothing for vegetables.
        for (const Ingredient kind : {Ingredient::Nasi, Ingredient::Tombi, Ingredient::Lalapan})
            add(kind, plate->HasIngredient(kind) ? 1 : 0);
    } else if (const auto raw = carried.Get<VarukStock>(); raw && raw->type == Ingredient::Nasi) {
        // A raw fish goes back to the cooler box, with the storage.
        add(Ingredient::Nasi, riceBatch > 0 ? std::min(raw->stockAmount, riceBatch) : raw->stockAmount);
    }
}

// Returns the first match in list order, passing over empty handles. Callers name T explicitly,
// because it cannot be deduced from a lambda passed as a function pointer; for the same reason the
// lambda cannot capture.
template <class T>
Handle<T> FirstWhere(const std::vector<Handle<T>>& utensils, bool (*wanted)(const T&)) {
    for (const Handle<T>& utensil : utensils)
        if (utensil && wanted(*utensil)) return utensil;
    return nullptr;
}

}  // namespace

void UtensilTierContainer::Describe(Type<UtensilTierContainer>& type) {
    type.Field("tier", &UtensilTierContainer::tier);
    type.Field("utensilCount", &UtensilTierContainer::utensilCount);
    type.Field("upgradeDescStringID", &UtensilTierContainer::upgradeDescStringID);
    type.Field("upgradePrice", &UtensilTierContainer::upgradePrice);
    type.Field("utensilTemplate", &UtensilTierContainer::utensilTemplate);
}

void CookingSystem::Describe(Type<CookingSystem>& type) {
    type.Field("riceCooker", &CookingSystem::riceCooker);
    type.Field("fryingPan", &CookingSystem::fryingPan);
    type.Field("assemblingTable", &CookingSystem::assemblingTable);
    type.Field("utensilRoot", &CookingSystem::utensilRoot);
    type.Field("assemblingTablePos", &CookingSystem::assemblingTablePos);
    type.Field("riceCookerPos", &CookingSystem::riceCookerPos);
    type.Field("fryingPanPos", &CookingSystem::fryingPanPos);
    type.Field("menu", &CookingSystem::menu);
    type.State("IsInitialize", &CookingSystem::IsInitialize);
    type.State("currentNasi", &CookingSystem::currentNasi);
    type.State("currentTombi", &CookingSystem::currentTombi);
    type.State("currentLalap", &CookingSystem::currentLalap);
}
VARUK_REGISTER(CookingSystem);

void CookingSystem::Validate(Validation& validation) const {
    validation.Require(menu.size() == 1, "the menu holds exactly one plate item");
    for (const BuildItem* dish : menu) {
        const Template* made = dish ? dish->GetTemplate() : nullptr;
        validation.Require(made && made->Has(TypeOf<PiringVaruk>()), "the menu's dish must be a plate");
        // The stall clears the plates it lists at the end of a day; one it does not list would stay out.
        if (const auto stall = World::Current().FindFirst<RestoVarukTombiManager>(Search::IncludeInactive))
            validation.Require(std::ranges::count(stall->PlateItems(), dish) > 0,
                               "the menu's dish must be one of the stall's piringBuildItemList");
    }
    // The tuples hold pointers, so the loop reads the member lists without copying them. A tier of
    // 3 cookers with 2 places fails here; at run time the third would still be spawned, but
    // without a place to move it to.
    for (const auto& [tiers, places, kind] : {std::tuple{&riceCooker, &riceCookerPos, "rice cookers"},
                                              std::tuple{&fryingPan, &fryingPanPos, "frying pans"}})
        for (const UtensilTierContainer& record : *tiers)
            validation.Require(
                record.utensilCount <= static_cast<int>(places->size()) && record.utensilTemplate,
                fmt::format("tier {} has more {} than places, or no template", record.tier, kind));
}

void CookingSystem::InitializeAwake() {
    GameManager::WaitUntilInitialize(this, [this] { InitializeCookingSystem(); });
}

void CookingSystem::InitializeCookingSystem() {
    // Later upgrades arrive through this event; the tiers already reached are handled by the loop
    // below.
    if (const auto upgrades = BusinessUpgradeManager::Existing())
        upgrades->OnFeatureUpgraded.Add(this, &CookingSystem::CheckForFeatureUpgrade);
    for (const BusinessFeatureIDEnum feature :
         {Feature::RiceCooker, Feature::FryingPan, Feature::AssemblingDesk})
        SpawnUtensils(feature);
    // Set after all three kinds have been through SpawnUtensils, even if one had no tier record
    // and nothing was made for it.
    IsInitialize = true;
}

// The returned pointer points into the member list, so it must not be kept across a change to that
// list.
const UtensilTierContainer* CookingSystem::TierFor(BusinessFeatureIDEnum feature) const {
    const auto* record = FeatureOf(feature);
    if (!record || record->currTier <= -2) return nullptr;
    // Any feature other than the first two falls through to the assembling table, so callers must
    // pass one of the three kitchen features.
    const auto& tiers = feature == Feature::RiceCooker  ? riceCooker
                        : feature == Feature::FryingPan ? fryingPan
                                                        : assemblingTable;
    // Matched by the record's own tier number, not its position in the list. A currTier of -1
    // finds the record with tier 0, and a currTier of 2 finds tier 3.
    for (const UtensilTierContainer& tier : tiers)
        if (tier.tier == record->currTier + 1) return &tier;
    return nullptr;
}

Object& CookingSystem::SpawnAt(const Template& utensil, const Handle<Object>& place, std::string name) {
    Object& made = utensil.Spawn({.parent = utensilRoot.Get()});
    // Named for what it is, whatever its tier.
    made.SetName(std::move(name));
    // Without a place, the object keeps the pose it was spawned with.
    if (place) made.SetPose(place->Position(), place->Rotation());
    return made;
}

// Cookers and pans are appended to the live lists, so the old ones must be despawned first or both
// sets would be listed.
void CookingSystem::SpawnUtensils(BusinessFeatureIDEnum feature) {
    const UtensilTierContainer* record = TierFor(feature);
    if (!record || !record->utensilTemplate) return;
    for (int i = 0; i < record->utensilCount; ++i) {
        if (feature == Feature::RiceCooker) {
            const Handle<Object> place =
                i < static_cast<int>(riceCookerPos.size()) ? riceCookerPos[i] : nullptr;
            riceCookers.push_back(
                SpawnAt(*record->utensilTemplate, place, fmt::format("Rice Cooker {}", i + 1))
                    .Get<RiceCooker>());
        } else if (feature == Feature::FryingPan) {
            const Handle<Object> place =
                i < static_cast<int>(fryingPanPos.size()) ? fryingPanPos[i] : nullptr;
            fryingPans.push_back(SpawnAt(*record->utensilTemplate, place, fmt::format("Frying Pan {}", i + 1))
                                     .Get<FryingPan>());
        } else {
            assemblingTableLive = SpawnAt(*record->utensilTemplate, assemblingTablePos, "Assembling Table")
                                      .Get<FoodAssemblingTable>();
            if (!assemblingTableLive) continue;
            // SetStock adds to what a station holds, so the carried counts are given once, to a
            // table just made; a second call would add them again.
            assemblingTableLive->SetStock(Ingredient::Nasi, currentNasi);
            assemblingTableLive->SetStock(Ingredient::Tombi, currentTombi);
            assemblingTableLive->SetStock(Ingredient::Lalapan, currentLalap);
        }
    }
}

void CookingSystem::DespawnUtensils(BusinessFeatureIDEnum feature) {
    if (feature == Feature::RiceCooker) {
        // The exchange empties the member list before anything is destroyed, so no query made
        // meanwhile can find a cooker that is going.
        for (const auto& cooker : std::exchange(riceCookers, {}))
            if (cooker) cooker->GetObject().Destroy();
    } else if (feature == Feature::FryingPan) {
        for (const auto& pan : std::exchange(fryingPans, {}))
            if (pan) pan->GetObject().Destroy();
    } else if (assemblingTableLive) {
        // Must come before the destruction: the replacement table is stocked from these counts and
        // would otherwise get older ones.
        UpdateTableStockCount();
        std::exchange(assemblingTableLive, nullptr)->GetObject().Destroy();
    }
}

void CookingSystem::CheckForFeatureUpgrade(BusinessFeatureIDEnum feature) {
    // Without this filter another feature's upgrade would reach TierFor and be taken for the
    // assembling table.
    if (feature == Feature::RiceCooker || feature == Feature::FryingPan || feature == Feature::AssemblingDesk)
        UpgradeUtensil(feature);
}

void CookingSystem::UpgradeUtensil(BusinessFeatureIDEnum feature) {
    // Checked before anything is removed, so a tier without a record leaves the present utensils
    // standing.
    if (!TierFor(feature)) return;
    DespawnUtensils(feature);
    SpawnUtensils(feature);
    // The new ones wear the theme once the old ones have gone.
    GetWorld().Later(this, [feature] {
        // Looked up when the deferred call runs, as the cosmetic system may not exist then.
        const auto themes = CosmeticSystem::Existing();
        if (!themes) return;
        themes->UpdateObjectTheme(feature == Feature::RiceCooker  ? CosmeticObject::RiceCooker
                                  : feature == Feature::FryingPan ? CosmeticObject::FryingPan
                                                                  : CosmeticObject::AssemblingTable);
    });
    // Asked after the spawn, so the cooks' check finds the new utensils in the lists.
    AskHiredStaff<CookStaff>(StaffTypeEnum::Cook, [](CookStaff& cook) { return cook.CheckAll(); });
}

CookingSystemData CookingSystem::Save() const {
    // A save made before the table exists writes back the loaded counts instead of zeros.
    if (!assemblingTableLive) return {currentNasi, currentTombi, currentLalap};
    // Cookers and the ready slots are not saved, so what they hold would be lost to a reload: the rice in a
    // cooker is kept as the portions it makes, and a ready dish as its portions. (A fish in a pan goes back
    // to the cooler box.)
    const FoodAssemblingTable& table = *assemblingTableLive;
    // With 12 rice on the station and 2 ready dishes with rice, this gives 14. A cooker holding 10
    // portions makes it 24, and a carried plate with rice 25.
    CookingSystemData data{table.CurrentNasiStock() + table.ReadyPortions(Ingredient::Nasi),
                           table.CurrentTombiStock() + table.ReadyPortions(Ingredient::Tombi),
                           table.CurrentLalapStock() + table.ReadyPortions(Ingredient::Lalapan)};
    data.currentNasi += RicePortionsInCookers();
    // Nor is what staff carry: cooked stock, dishes and rice go on the table.
    const int riceBatch =
        riceCookers.empty() || !riceCookers.front() ? 0 : riceCookers.front()->portionCapacity;
    if (const auto staff = StaffManager::Existing())
        for (const StaffManager::StaffContainer& entry : staff->StaffList())
            if (entry.isUnlocked && entry.staffNPC)
                if (const auto carried = entry.staffNPC->CarriedObject())
                    KeepCarried(*carried, riceBatch, data);
    return data;
}

// Changes only the hand-over counts. A table already standing is not restocked, so loading has to
// come before the table is spawned.
void CookingSystem::Load(const CookingSystemData& data) {
    currentNasi = SavedStock(data.currentNasi);
    currentTombi = SavedStock(data.currentTombi);
    currentLalap = SavedStock(data.currentLalap);
}

// Takes the stations' stock alone, without the ready dishes and cooker rice that Save adds. With
// no table, the counts stay as they are.
void CookingSystem::UpdateTableStockCount() {
    if (!assemblingTableLive) return;
    currentNasi = assemblingTableLive->CurrentNasiStock();
    currentTombi = assemblingTableLive->CurrentTombiStock();
    currentLalap = assemblingTableLive->CurrentLalapStock();
}

// Nothing is reserved: two callers asking before either starts cooking get the same cooker.
Handle<RiceCooker> CookingSystem::GetRiceCooker() const {
    return FirstWhere<RiceCooker>(riceCookers, [](const RiceCooker& cooker) { return !cooker.IsUsed(); });
}

Handle<FryingPan> CookingSystem::GetFryingPan() const {
    return FirstWhere<FryingPan>(fryingPans, [](const FryingPan& pan) { return !pan.IsUsed(); });
}

Handle<RiceCooker> CookingSystem::FindRiceCookerThatFinishCooking() const {
    return FirstWhere<RiceCooker>(riceCookers,
                                  [](const RiceCooker& cooker) { return cooker.IsFinishCooking(); });
}

Handle<FryingPan> CookingSystem::FindFryingPanThatFinishCooking() const {
    return FirstWhere<FryingPan>(fryingPans, [](const FryingPan& pan) { return pan.IsFinishCooking(); });
}

int CookingSystem::RicePortionsInCookers() const {
    int portions = 0;
    for (const auto& cooker : riceCookers)
        if (cooker && cooker->IsUsed()) portions += cooker->Portions();
    return portions;
}

int CookingSystem::CurrentFryinpanCooking() const {
    return static_cast<int>(
        std::ranges::count_if(fryingPans, [](const auto& pan) { return pan && pan->IsUsed(); }));
}

// Covers pans and cookers; dishes waiting on the assembling table do not count as use.
bool CookingSystem::IsAnyUtensilInUse() const {
    return CurrentFryinpanCooking() > 0 ||
           std::ranges::any_of(riceCookers, [](const auto& c) { return c && c->IsUsed(); });
}

// Null for an empty menu, so callers must allow for it; the check also keeps Random::Index from
// being asked for an index into nothing.
const BuildItem* CookingSystem::GetMenu() const {
    return menu.empty() ? nullptr : menu[Random::Index(menu.size())];
}

// With no live table the request is dropped, and the hand-over counts are not reduced either.
void CookingSystem::TakeStockFromTable(Ingredient ingredient, int count) {
    if (assemblingTableLive) assemblingTableLive->ReduceStock(ingredient, count);
}

// Returns the feature's raw currTier, which is one less than the tier number of the record TierFor
// picks. Since currTier can itself be -1, that result does not prove the feature is missing.
int CookingSystem::GetCurrentUtensilTier(BusinessFeatureIDEnum feature) const {
    if (feature != Feature::RiceCooker && feature != Feature::FryingPan && feature != Feature::AssemblingDesk)
        return -1;
    const auto* record = FeatureOf(feature);
    return record ? record->currTier : -1;
}

}  // namespace varuk

/*
 * Applies the map target kept in the save to the marker, the guide, the on-screen indicator and
 * the HUD. Choosing a quest or a point writes the save first and then calls SetMapMarkerPos, which
 * hides whatever was shown and builds it again from the save alone. Init takes the same path to
 * bring a target back when a scene loads. A marked quest id takes precedence over a chosen point,
 * and a point in another scene is shown at a teleporter instead.
 */
#include "world/map/MapScreenScript.h"

#include "core/save/OfflineDataManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/OffScreenIndicator.h"
#include "player/hub/PlayerScript.h"
#include "player/interaction/Teleporters.h"
#include "quests/manager/QuestManager.h"
#include "quests/markers/QuestMarkableListScript.h"
#include "quests/story/StoryReferenceManager.h"
#include "ui/hud/GameHud.h"
#include "ui/screens/GameUIScreensManager.h"
#include "world/map/MapMarkerPathAgentScript.h"
#include "world/map/Minimap.h"
#include "world/scene/PoseScripts.h"

namespace varuk {
namespace {

OfflineDataManager& Save() {
    return *OfflineDataManager::Instance();
}

void SetHud(const std::string& id) {
    // The HUD is asked for only when a screens manager exists; otherwise the call does nothing.
    if (!GameUIScreensManager::HasInstance()) return;
    if (const auto hud = GameHud::Instance()) hud->SetMarkedQuestHUD(id);
}

void ClearHud() {
    if (!GameUIScreensManager::HasInstance()) return;
    if (const auto hud = GameHud::Instance()) hud->ClearMarkedQuestHUD();
}

// Null when the scene has no holder of map objects, so callers check it before each use.
MapStuffSceneInstance* Stuff() {
    return MapStuffSceneInstance::Existing().Get();
}

void StopGuide() {
    if (const auto stuff = Stuff(); stuff && stuff->markerAgent) stuff->markerAgent->StopShowingDirection();
}

void HideIndicator() {
    if (const auto stuff = Stuff()) stuff->DeactivateOnScreenIndicatorTarget();
}

}  // namespace

// The world marker

void MapMarkerScript::Describe(Type<MapMarkerScript>& type) {
    type.Field("markerSprite", &MapMarkerScript::markerSprite);
    type.Field("coll", &MapMarkerScript::coll).Required();
    type.Field("followObject", &MapMarkerScript::followObject);
    type.State("isMapScrenOpen", &MapMarkerScript::isMapScrenOpen);
    type.Operation("OpenMapScreen", &MapMarkerScript::OpenMapScreen);
    type.Operation("CloseMapScreen", &MapMarkerScript::CloseMapScreen);
}
VARUK_REGISTER(MapMarkerScript);

void MapMarkerScript::SetTrigger(bool active) {
    // A pending switch-on is cancelled before anything else, or it would turn the collider on
    // against a later call. Armed at 0 s and again at 1 s, the trigger comes on at 3 s; armed at 0
    // s and disarmed at 1 s, it stays off.
    tweenID.Cancel();
    tweenID = {};
    coll->SetEnabled(false);
    if (!active) return;
    tweenID = After(2, [this] {
        coll->SetEnabled(true);
        tweenID = {};
    });
}

bool MapMarkerScript::IsTriggerArmed() const {
    return coll && coll->IsEnabled();
}

void MapMarkerScript::OpenMapScreen() {
    isMapScrenOpen = true;
    // Takes the sprite back from the minimap's rim to its own origin. MinimapCameraScript leaves
    // it alone while isMapScrenOpen is set, so it stays there.
    if (markerSprite) markerSprite->SetLocalPosition({});
}

void MapMarkerScript::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != "Player") return;
    // Reaching the marker wipes the whole saved target and not just the marker in the world.
    if (const auto map = MapScreenScript::Existing()) map->ClearMapMarker();
}

// The holder of the map objects

void MapStuffSceneInstance::Describe(Type<MapStuffSceneInstance>& type) {
    using Self = MapStuffSceneInstance;
    type.Field("minimapCamera", &Self::minimapCamera);
    type.Field("mapCamera", &Self::mapCamera);
    type.Field("mapMarker", &Self::mapMarker);
    type.Field("markerAgent", &Self::markerAgent);
    type.Field("onScreenIndicatorTarget", &Self::onScreenIndicatorTarget);
}
VARUK_REGISTER(MapStuffSceneInstance);

// Position, colour and offset are set before the object is activated, so it doesn't appear with
// those of an earlier target. The position is taken once per call.
void MapStuffSceneInstance::ActivateOnScreenIndicatorTarget(QuestMarkableScript& markable) {
    if (!onScreenIndicatorTarget) return;
    onScreenIndicatorTarget->SetPosition(markable.Position());
    if (const auto target = onScreenIndicatorTarget->Get<IndicatorTarget>()) {
        target->color = markable.OnScreenIndicatorColor();
        target->offset = markable.onScreenIndicatorOffsetPos;
    }
    onScreenIndicatorTarget->SetActive(true);
}

void MapStuffSceneInstance::DeactivateOnScreenIndicatorTarget() {
    if (onScreenIndicatorTarget) onScreenIndicatorTarget->SetActive(false);
}

// The target

void MapScreenScript::Describe(Type<MapScreenScript>& type) {
    using Self = MapScreenScript;
    type.Operation("SetMapMarkerPos", &Self::SetMapMarkerPos);
    type.Operation("SetMapMarkerForRankChallenge", &Self::SetMapMarkerForRankChallenge);
    type.Operation("SetMapMarkerForDailyChallenge", &Self::SetMapMarkerForDailyChallenge);
    type.Operation("SetMapMarkerOnClickMap", &Self::SetMapMarkerOnClickMap);
    type.Operation("ClearMapMarker", &Self::ClearMapMarker);
    type.Operation("CloseUI", &Self::CloseUI);
}
VARUK_REGISTER(MapScreenScript);

void MapScreenScript::Init() {
    // The player and the marker are bound before anything below, since SetMapMarkerPos and
    // ClearMapMarker work on mapMarker.
    if (const auto body = PlayerScript::Existing()) player = &body->GetObject();
    if (const auto stuff = Stuff()) mapMarker = stuff->mapMarker;
    inited = true;

    const std::string marked = Save().playerMarkedQuestID;
    if (!marked.empty()) {
        // The challenge ids stand in the same save field as quest ids, but go straight to the HUD
        // without asking the quest manager.
        if (marked == kDailyChallenge || marked == kRankChallenge) {
            SetHud(marked);
        } else {
            const auto quests = QuestManager::Existing();
            // A quest that was completed and claimed is dropped from the save instead of being
            // shown again. Without a quest manager this can't be checked, and the id is kept.
            if (quests && quests->IsCompletedQuestClaimed(marked)) {
                ClearMapMarker();
                SetMapMarkerPos();
                return;
            }
            SetHud(marked);
        }
    }
    SetMapMarkerPos();
}

// Hides the target in the world but leaves the save and the HUD alone, which lets SetMapMarkerPos
// begin with it and then rebuild. ClearMapMarker is the one that forgets the target.
void MapScreenScript::StopShowing() {
    if (mapMarker) mapMarker->GetObject().SetActive(false);
    StopGuide();
    HideIndicator();
    questTarget = {};
}

// Takes the first entry, in list order, that belongs to the active scene and can be found. For
// each entry the story references are asked before the scene's own list. The result is empty when
// the quest has nothing to point at in this scene.
Handle<QuestMarkableScript> MapScreenScript::FindQuestTarget(const QuestNPC& quest) const {
    const std::string& scene = The<Scenes>().ActiveName();
    const auto stories = StoryReferenceManager::Existing();
    const auto list = QuestMarkableListScript::Existing();
    for (const QuestMarkableContainer& entry : quest.markableList) {
        if (entry.sceneLocation != scene) continue;
        if (stories) {
            if (auto found = stories->GetMarkablePos(entry.markableTargetIDEnum)) return found;
        }
        if (list) {
            if (auto found = list->GetMarkablePos(entry.markableTargetIDEnum)) return found;
        }
    }
    return nullptr;
}

void MapScreenScript::SetMapMarkerPos() {
    // Everything is hidden first, so each early return below leaves no target showing in the
    // world.
    StopShowing();
    OfflineDataManager& save = Save();
    if (save.playerMarkerSceneNameLocation.empty() && save.playerMarkedQuestID.empty()) return;

    if (!save.playerMarkedQuestID.empty()) {
        const auto quests = QuestManager::Existing();
        const QuestNPC* quest = quests ? quests->GetQuestNPC(save.playerMarkedQuestID) : nullptr;
        if (!quest) return;
        questTarget = FindQuestTarget(*quest);
        if (!questTarget) return;
        if (const auto stuff = Stuff(); stuff && stuff->markerAgent) {
            // The guide may refuse the target when no path leads there; the indicator below is
            // shown regardless.
            stuff->markerAgent->StartShowingDirection(*quest, *questTarget, true);
        }
        if (questTarget->useOnScreenIndicator) {
            if (const auto stuff = Stuff()) stuff->ActivateOnScreenIndicatorTarget(*questTarget);
        }
        // A tracked quest ends the work here, so a chosen point in the save stays hidden until the
        // quest id is cleared.
        return;
    }

    if (!mapMarker) return;
    Object& marker = mapMarker->GetObject();
    // Stays false for a marker at a teleporter: walking into that one must not clear a target that
    // lies in another scene.
    bool armed = false;
    if (save.playerMarkerSceneNameLocation == The<Scenes>().ActiveName()) {
        if (save.playerMarkerPos == kNoMarkerTarget) return;
        // The marker keeps its own height. A saved (12, 0, -7) with the marker at height 40 puts
        // it at (12, 40, -7).
        marker.SetPosition({save.playerMarkerPos.x, marker.Position().y, save.playerMarkerPos.z});
        armed = true;
    } else if (!PlaceMarkerAtTeleporter(save.playerMarkerSceneNameLocation)) {
        return;
    }
    marker.SetActive(true);
    mapMarker->SetTrigger(armed);
    // With nothing to follow, the marker stays on the point just set.
    if (mapMarker->followObject) mapMarker->followObject->objectToFollow = {};
    if (const auto stuff = Stuff(); stuff && stuff->markerAgent) {
        // Called after the marker has been placed, because with `false` the guide reads its
        // position once and doesn't look again.
        stuff->markerAgent->StartShowingDirection(marker, false);
    }
}

// Needs mapMarker to be bound, which SetMapMarkerPos checks before calling. When it returns false
// the marker hasn't moved.
bool MapScreenScript::PlaceMarkerAtTeleporter(const std::string& scene) {
    const auto teleports = ChangeSceneTeleportManager::Existing();
    if (!teleports) return false;
    const auto& all = teleports->Teleporters();
    Handle<Object> spot;
    // A single teleporter is taken without asking where it leads; with more, or none, the manager
    // is asked for the one to `scene`.
    if (all.size() == 1) {
        spot = &all.front()->GetObject();
    } else {
        spot = teleports->GetTeleportPosition(scene, true);
    }
    if (!spot) return false;
    Object& marker = mapMarker->GetObject();
    marker.SetPosition({spot->Position().x, marker.Position().y, spot->Position().z});
    return true;
}

void MapScreenScript::SetMapMarkerForQuest(const QuestNPC& targetQuest) {
    OfflineDataManager& save = Save();
    save.playerMarkerPos = kNoMarkerTarget;
    save.playerMarkerSceneNameLocation.clear();
    // The save must hold the new id before SetMapMarkerPos runs, as that method takes no argument
    // and reads the target from there.
    save.playerMarkedQuestID = targetQuest.QuestID;
    save.MarkSaveIsRequired();
    SetHud(targetQuest.QuestID);
    // A quest of another type stays tracked in the save and the HUD, with the guide and the
    // indicator switched off.
    if (targetQuest.markableType == QuestMarkableTypeEnum::Markable) return SetMapMarkerPos();
    StopGuide();
    HideIndicator();
    questTarget = {};
}

void MapScreenScript::SetMapMarkerForChallenge(const char* id) {
    // Must come before the id is written, since clearing empties the saved id and the HUD as well.
    ClearMapMarker();
    OfflineDataManager& save = Save();
    save.playerMarkerPos = kNoMarkerTarget;
    save.playerMarkerSceneNameLocation.clear();
    save.playerMarkedQuestID = id;
    save.MarkSaveIsRequired();
    SetHud(id);
}

void MapScreenScript::SetMapMarkerOnClickMap(Vec3 pos) {
    OfflineDataManager& save = Save();
    // The height is stored as 0, so no chosen point can equal kNoMarkerTarget: a click at x -1, z
    // -1 is saved as (-1, 0, -1).
    save.playerMarkerPos = {pos.x, 0, pos.z};
    save.playerMarkerSceneNameLocation = The<Scenes>().ActiveName();
    save.MarkSaveIsRequired();
    SetMapMarkerPos();
}

void MapScreenScript::ClearMapMarker() {
    OfflineDataManager& save = Save();
    save.playerMarkerPos = kNoMarkerTarget;
    save.playerMarkerSceneNameLocation.clear();
    save.playerMarkedQuestID.clear();
    save.MarkSaveIsRequired();
    ClearHud();
    StopShowing();
}

void MapScreenScript::CloseUI() {
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
}

}  // namespace varuk

#pragma once

#include "core/foundation/Singleton.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "ui/screens/IUIScreen.h"

// The player's one map target: a tracked quest, a set of challenges, or a chosen point. See docs/map.md.
namespace varuk {

class Camera;
class Collider;
class FollowObjectScript;
class MapMarkerPathAgentScript;
class MinimapCameraScript;
class QuestMarkableScript;
struct QuestNPC;

/// Stands for "no reachable quest target" and for "no chosen point".
inline constexpr Vec3 kNoMarkerTarget{-1, -1, -1};

/// The world marker of a chosen point: shown on the minimap, and cleared when the player walks into it.
class MapMarkerScript : public Component, public TriggerListener {
public:
    static void Describe(Type<MapMarkerScript>& type);

    /// Off at once; with `active`, on again 2 s later.
    void SetTrigger(bool active);
    void OpenMapScreen();
    void CloseMapScreen() { isMapScrenOpen = false; }
    bool IsTriggerArmed() const;

    bool isMapScrenOpen = false;
    /// The icon that the minimap shows.
    Handle<Object> markerSprite;
    Handle<Collider> coll;
    Handle<FollowObjectScript> followObject;

private:
    void OnCreate() override { tweenID = {}; }
    void OnTriggerEnter(Collider& other) override;

    Tween tweenID;
};

/// The scene's map objects.
class MapStuffSceneInstance : public SceneInstance<MapStuffSceneInstance> {
public:
    static void Describe(Type<MapStuffSceneInstance>& type);

    /// Only in a scene that has an indicator target: moves it to the marker and shows it in its colour.
    void ActivateOnScreenIndicatorTarget(QuestMarkableScript& markable);
    void DeactivateOnScreenIndicatorTarget();

    Handle<MinimapCameraScript> minimapCamera;
    Handle<Camera> mapCamera;
    Handle<MapMarkerScript> mapMarker;
    Handle<MapMarkerPathAgentScript> markerAgent;
    /// Carries the `IndicatorTarget` that the HUD's indicator points out.
    Handle<Object> onScreenIndicatorTarget;

private:
    void InitializeAwake() override { DeactivateOnScreenIndicatorTarget(); }
};

/// Keeps and applies the target, which lives in the save. It has a screen's operations, but no screen of its
/// own: the minimap, the guide and the indicator show the target.
class MapScreenScript : public SceneInstance<MapScreenScript>, public IUIScreen {
public:
    static void Describe(Type<MapScreenScript>& type);

    /// Binds the player and the marker, and brings the saved target back; the game manager calls it last as
    /// it loads the scene.
    void Init();
    /// Shows the saved target in the world.
    void SetMapMarkerPos();
    void SetMapMarkerForQuest(const QuestNPC& targetQuest);
    void SetMapMarkerForRankChallenge() { SetMapMarkerForChallenge(kRankChallenge); }
    void SetMapMarkerForDailyChallenge() { SetMapMarkerForChallenge(kDailyChallenge); }
    /// A point in the active scene; a tracked quest or challenge still comes first.
    void SetMapMarkerOnClickMap(Vec3 pos);
    void ClearMapMarker();

    void OpenMenu() override {}
    void CloseMenu() override {}
    void CloseUI();

    /// The quest marker target that the walk over the quest's scenes found last, if any.
    Handle<QuestMarkableScript> CurrentQuestTarget() const { return questTarget; }

    Handle<Object> player;
    Handle<MapMarkerScript> mapMarker;

private:
    static constexpr const char* kRankChallenge = "---LAUNDRY_CHALLENGE---";
    static constexpr const char* kDailyChallenge = "---DAILY_CHALLENGE---";

    void SetMapMarkerForChallenge(const char* id);
    void StopShowing();
    Handle<QuestMarkableScript> FindQuestTarget(const QuestNPC& quest) const;
    bool PlaceMarkerAtTeleporter(const std::string& scene);

    Handle<QuestMarkableScript> questTarget;
    bool inited = false;
};

}  // namespace varuk

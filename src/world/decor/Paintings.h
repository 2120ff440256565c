#pragma once

#include "core/foundation/Singleton.h"
#include "core/utilities/ObjectsToActivateDeactivate.h"
#include "engine/scene/Event.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "world/items/IItemProperties.h"

namespace varuk {

class ImageBox;
class MeshRenderer;
class Picture;
class Sprite;
class TextLabel;

enum class PaintingTypeEnum { Basic = 0, Legendary = 1 };

/// One picture of a catalogue, loaded when it is asked for.
struct SpriteReference {
    static void Describe(Type<SpriteReference>& type);

    const Sprite* sprite = nullptr;
    /// Non-zero from the start of a load until it is let go.
    int asyncHandler = 0;
    const Sprite* cachedSprite = nullptr;
};

/// The scene's two catalogues of paintings. Every minute it asks each painting to check that its picture is
/// there.
class PaintingPictureManager : public SceneInstance<PaintingPictureManager> {
public:
    static constexpr float PAINTING_PROPERTIES_CHECK_INTERVAL = 60;

    static void Describe(Type<PaintingPictureManager>& type);

    /// The pictures of that catalogue that are loaded, in its order.
    std::vector<const Sprite*> GetListSprite(PaintingTypeEnum type) const;
    const Sprite* GetPaintingSprite(PaintingTypeEnum type, int idx) const;
    /// The next loaded picture's index, back to the first after the last.
    int GetNextPaintingIdx(PaintingTypeEnum type, int idx) const;
    const Sprite* GetAssetReference(PaintingTypeEnum type, int idx) const;
    /// Loads both catalogues, and calls back with the basic pictures and then the legendary ones.
    void GetAllSprite(std::function<void(std::vector<const Sprite*>)> callback);
    void LoadAllPictures();
    void ReleaseAllPictures();

    std::vector<SpriteReference> basicPaintings;
    std::vector<SpriteReference> legendaryPaintings;
    Event<> onCheckForPaintingProperties;

private:
    void OnStart() override;
    void OnFrame() override;
    std::vector<SpriteReference>* Catalogue(PaintingTypeEnum type);
    const std::vector<SpriteReference>* Catalogue(PaintingTypeEnum type) const;
    Routine LoadAll(std::function<void(std::vector<const Sprite*>)> callback);

    RoutineId _activeCoroutine;
    float _timer = 0;
    int nextHandle = 1;
};

/// A painting on the wall, showing one picture of its catalogue. The picture's index travels as its property.
class PaintingScript : public Component, public IItemProperties {
public:
    static void Describe(Type<PaintingScript>& type);

    std::string GetItemProperties() const override { return std::to_string(paintingIdx); }
    void SetItemProperties(const std::string& itemProperties) override;
    void SetPaintingSprite();
    /// A painting whose picture never came asks again.
    void CheckForPaintingProperties();
    void ReleasePicture();
    /// Hangs the next picture of its catalogue.
    void ShowNextPicture();

    int PaintingIdx() const { return paintingIdx; }
    const Sprite* CachedSprite() const { return cachedSprite; }

private:
    void OnStart() override;
    void OnDestroy() override { ReleasePicture(); }

    PaintingTypeEnum paintingType = PaintingTypeEnum::Basic;
    int paintingIdx = 0;
    Handle<ImageBox> imageSprite;
    int matIdx = 0;
    const Sprite* sprite = nullptr;
    int asyncHandler = 0;
    const Sprite* cachedSprite = nullptr;
    bool _isListenerSubscribed = false;
};

/// A wooden plank with a line that the player writes on it.
class PlankScript : public Component, public IItemProperties {
public:
    static void Describe(Type<PlankScript>& type);

    std::string GetItemProperties() const override { return currText; }
    void SetItemProperties(const std::string& itemProperties) override;
    void SetDisplayText();
    /// Asks for a new line.
    void Interact();

private:
    void OnStart() override { SetDisplayText(); }

    Handle<TextLabel> displayText;
    std::string currText;
};

/// A painting whose picture follows the day and the night.
class PaintingDayNightScript : public Component {
public:
    static void Describe(Type<PaintingDayNightScript>& type);

    void Init();
    void SetTexture();

private:
    void OnStart() override;

    const Picture* dayTexture = nullptr;
    const Picture* nightTexture = nullptr;
    Handle<MeshRenderer> mesh;
    int matIdx = 0;
};

/// Shows some objects and hides others on a share of the days, rolled at each scene start and each next day.
class DailyObjectRandomActivator : public Component {
public:
    static void Describe(Type<DailyObjectRandomActivator>& type);
    DailyObjectRandomActivator();

    void RollRandom();
    bool IsShown() const { return isShown; }

private:
    void OnStart() override;

    /// In percent.
    float activateRandomChance = 0;
    ObjectsToActivateDeactivate objects;
    bool isShown = false;
    /// Its own, as what it shows is scenery: its rolls leave the game's other chances as they were.
    RandomStream rolls;
};

}  // namespace varuk

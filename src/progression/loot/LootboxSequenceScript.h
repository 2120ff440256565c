#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "progression/rewards/RewardData.h"

namespace varuk {

class Sequence;
class Template;
class TextLabel;

/// The reveal after a loot-box purchase: for each won reward a crate of its rarity opens on a stage and a
/// copy of the item rises from it. A skip ends it at once; at the end the screen fades, and `onSequenceDone`
/// is raised once either way.
class LootboxSequenceScript : public Component {
public:
    static void Describe(Type<LootboxSequenceScript>& type);

    void SetSequenceReal(std::vector<RewardData> rewards);
    /// Shows the crate of that rarity and places a copy of the item.
    void SetSequence(int rarity, const Template* item);
    /// The end of one reveal: the next, or the fade and the finish.
    void PlaySequence2();
    void SkipSequence();
    /// The crate bursts open: a sound by the win's rarity.
    void PlayRevealSound();

    bool IsRunning() const { return isRunning; }
    int Index() const { return index; }
    Handle<Object> SpawnedItem() const { return _spawnedItem; }

    Event<> onSequenceDone;

private:
    void OnFrame() override;
    void Finish();
    void ShowName(const RewardData& reward);

    Handle<varuk::Sequence> sequence1;
    Handle<varuk::Sequence> sequence2;
    Handle<Object> uncommonCrate;
    Handle<Object> rareCrate;
    Handle<Object> epicCrate;
    Handle<Object> legendaryCrate;
    Handle<Object> uncommonCrateFloor;
    Handle<Object> rareCrateFloor;
    Handle<Object> epicCrateFloor;
    Handle<Object> legendaryCrateFloor;
    Handle<Object> spawnPos;
    Handle<Object> skipBtn;
    /// What was won and how rare it is, under the item.
    Handle<TextLabel> nameLabel;
    Handle<TextLabel> rarityLabel;

    std::vector<RewardData> _items;
    Handle<Object> _spawnedItem;
    int index = 0;
    bool isRunning = false;
};

}  // namespace varuk

#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Animator;
class Clip;
class FirstPersonHand;
class HandWardrobe;
class PlayerHandSkin;

/// Dresses a pair of hands as the player has chosen. A choice that is not on offer leaves what is there.
class HandModelLoader : public Component {
public:
    using ImpliedBase = HandModelLoader;

    static void Describe(Type<HandModelLoader>& type);

    /// The model comes in a later frame.
    void SetHandModel(int gender, int type, int skinColor);
    void SetSkinColor(int skinID);
    /// With the saved choices.
    void LoadCurrentHandSkin();

protected:
    virtual Handle<Object> CurrentModel() const = 0;
    /// The new model takes the place of the one before.
    virtual void Wear(Object& model) = 0;

private:
    const HandWardrobe* wardrobe = nullptr;
    Handle<Object> handModelRoot;
};

/// For the player's own hands.
class PlayerHandChangeSystem : public HandModelLoader {
public:
    static void Describe(Type<PlayerHandChangeSystem>& type);

private:
    Handle<Object> CurrentModel() const override;
    void Wear(Object& model) override;

    Handle<FirstPersonHand> hand;
};

/// For hands that play a part in a scripted sequence.
class PlayerHandTemplateForSequence : public HandModelLoader {
public:
    static void Describe(Type<PlayerHandTemplateForSequence>& type);

    /// From 1 to 3.
    void PlayAnim(int number);
    void DespawnModel();

private:
    void OnCreate() override { LoadCurrentHandSkin(); }

    Handle<Object> CurrentModel() const override { return currSpawnedHand; }
    void Wear(Object& model) override;
    void OverrideHandAnimation(Animator& animator) const;

    Handle<Object> defaultHandSkin;
    const Clip* overrideAnimIdle = nullptr;
    const Clip* overrideAnim1 = nullptr;
    const Clip* overrideAnim2 = nullptr;
    const Clip* overrideAnim3 = nullptr;

    Handle<Object> currSpawnedHand;
};

/// Gives the player's skin colour to a hand model that a sequence already has.
class PlayerHandMotorTemplateForSequence : public Component {
public:
    static void Describe(Type<PlayerHandMotorTemplateForSequence>& type);

    void SetSkinColor(int skinID);

private:
    void OnCreate() override;

    Handle<PlayerHandSkin> skinModel;
    const HandWardrobe* wardrobe = nullptr;
};

}  // namespace varuk

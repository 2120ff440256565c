#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace varuk {

class Animator;
class PickablesScript;

/// What is seen of the hands: the model, and the two holders of what they carry. All its movements run in
/// real time, and a new one takes the place of the one before, whose `done` is then not called.
class FirstPersonHand : public Component {
public:
    static void Describe(Type<FirstPersonHand>& type);

    /// Puts the item into its holder, on the held layer and frozen.
    void Carry(PickablesScript& pickable);
    /// The same, but it flies there from where it is.
    void Catch(PickablesScript& pickable, std::function<void()> done);
    /// Ends a flight where it is.
    void LetGo() { flight.Cancel(); }
    bool IsInHandModel(const PickablesScript& pickable) const;

    void Lower(std::function<void()> done);
    /// Brings up what shows that item, or the empty hand for null.
    void Raise(const PickablesScript* held, std::function<void()> done);

    Object& Model() const;
    /// On the model's root.
    Animator& HandAnimator() const { return *handAnimator; }
    /// Destroys the model before; what that held stays in the hand.
    void SetModel(Animator& animator);
    void SetVisible(bool visible);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    /// Where a holder shows an item that gives no pose of its own.
    struct Fit {
        static void Describe(Type<Fit>& type);

        /// Of the middle of the item's base.
        Vec3 position{0};
        Vec3 rotation{0};
        /// A larger item is shrunk to this size.
        Vec3 room{1};
    };

    void OnCreate() override;

    Pose TakeIn(PickablesScript& pickable);
    void Move(float handY, float holderY, std::function<void()> done);
    void ShowGrip(const PickablesScript* held);

    /// Moves the model up and down.
    Handle<Object> handObject;
    Handle<Animator> handAnimator;
    Handle<Object> objectParent;
    /// Follows the model's joint of the name `palm`.
    Handle<Object> objectParentOnHandModel;
    std::string palm;
    Fit inFront;
    Fit onPalm;
    /// An item that does not say goes on the palm up to this length.
    float largestOnPalm = 0.4f;
    float handMoveDur = 0.125f;
    float handDownY = -0.25f;
    float heldItemMoveY = -0.5f;
    float pickupObjAnimDur = 0.1f;

    float initialHandsYPosition = 0;
    Tween motion;
    Tween flight;
};

}  // namespace varuk

#pragma once

#include "engine/scene/Component.h"
#include "quests/npc/NPCMover.h"
#include "restaurant/kitchen/PiringVaruk.h"

namespace varuk {

class AudioSource;
class Collider;
class CustomerCanvasScript;
class NavAgent;
class NPCAnimationEvent;
class NPCAnimatorControllerScript;
class OnTriggerGiveItem;
class ParticleEmitter;

/// How likely a customer is to want each part beside the fish, in percent.
class CustomerOrderConfig : public Component {
public:
    static void Describe(Type<CustomerOrderConfig>& type);

    float useRiceChances = 50;
    float useLalapChances = 50;
    float useSambalChances = 50;
};

/// What a customer of either kind shares: walking over the navigation mesh, poses and snapping into place;
/// its card, its order and the give interaction through which it is served; and the visit's ends that the
/// spawner calls.
class CustomerBaseClass : public Component {
public:
    using ImpliedBase = CustomerBaseClass;

    static void Describe(Type<CustomerBaseClass>& type);

    virtual void InitFSM() {}
    virtual void Spawn(Handle<Object> spawnpos, Handle<Object> despawnpos);
    /// Ends the visit: the spawner lets the character go.
    virtual void Despawn();
    virtual void SetCustNum(int num);
    /// Turns back a customer still on its way in; otherwise nothing.
    virtual void CancelIncomingCustomer() {}
    /// Whether it waits for its plate now.
    virtual bool IsWaitingToBeServed() const = 0;
    virtual bool IsWalkingBack() const = 0;
    /// Serving by the player, through the give interaction.
    virtual void GiveVaruk(Object& plate) = 0;

    /// Heads for the target and follows it, refreshing the way twice a second.
    void SetDestinationToTarget(Handle<Object> target, bool isRunning, bool isRandomAnim,
                                int notRandomAnimType);
    void StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType);
    /// Glides onto the place and turns as it does; a negative duration means a quarter of a second.
    void SnapToPosition(const Object& place, float duration = -1);
    void RotateToFaceDirection(const Object& place);
    void TeleportToPos(const Object& place);

    int CustNum() const { return custNum; }
    /// Seconds waited so far.
    float CurrentPatience() const { return timer; }
    /// Rice, vegetables and sambal; fish goes without saying.
    Dish GetCustomerOrder() const {
        return {.tombi = true, .lalap = useLalap, .nasi = useRice, .sambal = useSambal};
    }
    float PayAmount() const { return payAmount; }
    bool IsVarukOrderCorrect() const { return isVarukOrderCorrect; }
    Handle<Object> DespawnPosition() const { return despawnPosition; }
    Handle<CustomerCanvasScript> Canvas() const { return canvas; }

    int customerGroupIdx = 0;
    bool hasAssembledByStaff = false;

protected:
    void OnCreate() override;

    /// Level distance, as arrival at the exit is tested.
    float HorizontalDistanceTo(const Object& place) const;
    float DistanceTo(const Object& place) const;

    // The visit's shared steps.

    /// Ends any glide and keeps how it is to leave.
    void PrepareToLeave(bool running, bool randomAnim, int animType);
    /// Listens to the give interaction for `GiveVaruk`, and hides it.
    void ArmGiveInteraction();
    /// Shows the give interaction, which takes the dishes of the menu.
    void OfferPlate();
    void DisarmGiveInteraction();
    /// Three draws; no sambal while the sambal table is not bought. Shows the order.
    void DecideOrder();
    /// Rice, vegetables and sambal as ordered; fish and wrapping are tested by who hands it over.
    bool CheckForOrderMatch(const Dish& served) const;
    /// The lower of what was served and what was ordered costs.
    float GetPaymentAmount(const Dish& served) const;
    /// For a right order, while no busker sings.
    bool IsTipActive() const;
    /// A draw from the range, doubled by the day's boost; 0 unless the tip is active.
    float DrawTip() const;
    /// The line for how the visit went; an annoyed one while a busker sings.
    void SayHowItWent();
    /// The wallet, the sound and the sparkle.
    void ReceivePayment(float amount);
    /// Counts the patience down on the card; true once it has run out.
    bool WaitPatiently();
    /// Tells the hired platter and server that someone waits for a plate now. A diner asks every platter in
    /// turn and then the server; one at the takeaway counter asks the server first, and then only the first
    /// platter.
    void CallStaff(bool isTakeaway = false);
    /// A plate that the platter made for another waiting customer: that one gets a plate made again.
    void ReportPlateMadeForAnother(const PiringVaruk& plate) const;
    /// The plate's own portions, or none when the object is no plate.
    static Handle<PiringVaruk> PlateOf(Object& plate);

    Handle<Object> spawnPosition;
    Handle<Object> despawnPosition;
    float walkSpeed = 1.75f;
    float runSpeed = 3;
    int custNum = 0;
    Handle<NavAgent> agent;
    Handle<AudioSource> audioSource;
    Handle<Collider> collider;
    Handle<NPCAnimatorControllerScript> anim;
    Handle<NPCAnimationEvent> animEvent;
    float timer = 0;

    Handle<CustomerCanvasScript> canvas;
    Handle<ParticleEmitter> payParticle;
    Vec2 tipRandomAmount{1, 3};
    float patienceDuration = 60;
    Handle<CustomerOrderConfig> orderConfig;
    Handle<OnTriggerGiveItem> giveInteraction;

    float patience = 0;
    bool isRunning = false;
    bool isRandomAnim = false;
    int notRandomAnimType = 0;
    bool useRice = false;
    bool useLalap = false;
    bool useSambal = false;
    float payAmount = 0;
    bool isVarukOrderCorrect = false;

    NPCMover mover;
};

}  // namespace varuk

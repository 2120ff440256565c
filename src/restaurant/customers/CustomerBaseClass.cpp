/*
 * Supplies the steps a customer's visit is built from: walking, ordering, being handed a plate,
 * paying and running out of patience. The order drawn at the start is kept in three flags, which
 * the plate is later compared with. The give interaction is armed first, opened when a plate is
 * wanted and disarmed at the end. Whether the order was right must be settled before the tip and
 * the closing words, as both depend on it, and a singing busker spoils both.
 */
#include "restaurant/customers/CustomerBaseClass.h"

#include "core/audio/AudioManager.h"
#include "core/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/widgets/TextLabel.h"
#include "player/interaction/OnTriggerGiveItem.h"
#include "quests/events/GameEventManager.h"
#include "quests/events/NPCPengamenEvent.h"
#include "quests/npc/NPCAnimatorControllerScript.h"
#include "restaurant/customers/CustomerCanvasScript.h"
#include "restaurant/customers/CustomerVarukTombiSpawner.h"
#include "restaurant/sambal/MejaUlekSambal.h"
#include "restaurant/shift/RestoVarukTombiManager.h"
#include "restaurant/staff/PlatterStaff.h"
#include "restaurant/staff/ServerStaff.h"
#include "restaurant/staff/StaffManager.h"

namespace varuk {
namespace {

// Used for turning, and for snapping when the caller gives a negative duration.
constexpr float kSnapSeconds = 0.25f;
/// Avoidance priorities run from 0 to 98, so that someone always makes way.
constexpr int kPriorities = 99;

// The chance is a percentage: 30 succeeds on draws up to and including 30, and 100 always
// succeeds.
bool Draw(float chance) {
    return Random::Range(0.0f, 100.0f) <= chance;
}

// False when the event manager or the busker event doesn't exist, so customers then behave as if
// nobody sang.
bool IsBuskerSinging() {
    const auto incidents = GameEventManager::Existing();
    const auto busker = incidents ? incidents->GetEvent<NPCPengamenEvent>() : nullptr;
    return busker && busker->IsAnyNPCSinging();
}

}  // namespace

// Three separate percentages, each drawn by itself in DecideOrder; they need not add up to 100.
void CustomerOrderConfig::Describe(Type<CustomerOrderConfig>& type) {
    type.Field("useRiceChances", &CustomerOrderConfig::useRiceChances);
    type.Field("useLalapChances", &CustomerOrderConfig::useLalapChances);
    type.Field("useSambalChances", &CustomerOrderConfig::useSambalChances);
}
VARUK_REGISTER(CustomerOrderConfig);

// The canvas, order config and give interaction are required because the visit's steps use them
// unchecked. The pay particle may be left out.
void CustomerBaseClass::Describe(Type<CustomerBaseClass>& type) {
    using Self = CustomerBaseClass;
    type.Field("walkSpeed", &Self::walkSpeed);
    type.Field("runSpeed", &Self::runSpeed);
    type.Field("canvas", &Self::canvas).Required();
    type.Field("payParticle", &Self::payParticle);
    type.Field("tipRandomAmount", &Self::tipRandomAmount);
    type.Field("patienceDuration", &Self::patienceDuration);
    type.Field("orderConfig", &Self::orderConfig).Required();
    type.Field("giveInteraction", &Self::giveInteraction).Required();
    type.State("customerGroupIdx", &Self::customerGroupIdx);
    type.State("custNum", &Self::custNum);
    type.State("timer", &Self::timer);
    type.State("patience", &Self::patience);
    type.State("useRice", &Self::useRice);
    type.State("useLalap", &Self::useLalap);
    type.State("useSambal", &Self::useSambal);
    type.State("payAmount", &Self::payAmount);
    type.State("isVarukOrderCorrect", &Self::isVarukOrderCorrect);
    type.State("hasAssembledByStaff", &Self::hasAssembledByStaff);
}

void CustomerBaseClass::OnCreate() {
    agent = Get<NavAgent>();
    audioSource = Get<AudioSource>();
    collider = Get<Collider>();
    // The body may be a child, when one kind of customer is worn by several people.
    anim = GetInChildren<NPCAnimatorControllerScript>();
    animEvent = GetInChildren<NPCAnimationEvent>();
    if (agent) agent->SetAvoidancePriority(Random::Range(0, kPriorities));
}

// Only remembers the two places; it doesn't move the customer.
void CustomerBaseClass::Spawn(Handle<Object> spawnpos, Handle<Object> despawnpos) {
    spawnPosition = spawnpos;
    despawnPosition = despawnpos;
}

// Asks about the busker at the moment of the call, so the answer can change during a visit.
bool CustomerBaseClass::IsTipActive() const {
    return !IsBuskerSinging() && isVarukOrderCorrect;
}

void CustomerBaseClass::Despawn() {
    // Halted before the spawner takes the customer back, so that no walk is still under way by
    // then.
    mover.Halt(*this);
    if (const auto spawner = CustomerVarukTombiSpawner::Existing()) spawner->DespawnCustomer(this);
}

void CustomerBaseClass::SetCustNum(int num) {
    custNum = num;
    if (canvas && canvas->custNumText) canvas->custNumText->SetText(std::to_string(num));
}

// Moving

void CustomerBaseClass::SetDestinationToTarget(Handle<Object> target, bool running, bool randomAnim,
                                               int animType) {
    mover.WalkTo(*this, agent.Get(), anim.Get(), target, running ? runSpeed : walkSpeed, running, randomAnim,
                 animType);
}

void CustomerBaseClass::StopMoving(bool isSitting, bool randomAnim, int animType) {
    mover.Stop(*this, agent.Get(), anim.Get(), isSitting, randomAnim, animType);
}

void CustomerBaseClass::SnapToPosition(const Object& place, float duration) {
    // Any negative duration means the standard 0.25 seconds; zero is passed on as zero.
    NPCMover::SnapTo(GetObject(), place, duration < 0 ? kSnapSeconds : duration);
}

void CustomerBaseClass::RotateToFaceDirection(const Object& place) {
    NPCMover::TurnToFace(GetObject(), place, kSnapSeconds);
}

void CustomerBaseClass::TeleportToPos(const Object& place) {
    NPCMover::TeleportTo(GetObject(), agent.Get(), place);
}

float CustomerBaseClass::HorizontalDistanceTo(const Object& place) const {
    return NPCMover::LevelDistance(GetObject(), place);
}

float CustomerBaseClass::DistanceTo(const Object& place) const {
    // Straight-line distance with height included: a place 3 across and 4 up is 5 away.
    return glm::distance(place.Position(), Position());
}

// The visit

void CustomerBaseClass::PrepareToLeave(bool running, bool randomAnim, int animType) {
    Tween::CancelAll(GetObject());
    isRunning = running;
    isRandomAnim = randomAnim;
    notRandomAnimType = animType;
}

void CustomerBaseClass::ArmGiveInteraction() {
    // Removing first keeps a single handler however often this is called; a second one would pass
    // the same plate to GiveVaruk twice.
    giveInteraction->OnObjectGiven.Remove(this);
    giveInteraction->OnObjectGiven.Add(this, [this](Object& plate) { GiveVaruk(plate); });
    // The plate has to outlast the hand-over, as GiveVaruk receives it by reference.
    giveInteraction->immediateDestroyGivenItem = false;
    // Armed but closed: no plate can be given until OfferPlate opens it.
    giveInteraction->GetObject().SetActive(false);
}

void CustomerBaseClass::OfferPlate() {
    // Read when the plate is wanted, so the list is current. Without a stall the earlier list
    // stays.
    if (const auto stall = RestoVarukTombiManager::Existing())
        giveInteraction->requiredItems = stall->PlateItems();
    giveInteraction->GetObject().SetActive(true);
}

void CustomerBaseClass::DisarmGiveInteraction() {
    // The handler captures this customer, so it must not stay registered after the visit.
    giveInteraction->OnObjectGiven.Remove(this);
    giveInteraction->GetObject().SetActive(false);
}

void CustomerBaseClass::DecideOrder() {
    useRice = Draw(orderConfig->useRiceChances);
    useLalap = Draw(orderConfig->useLalapChances);
    useSambal = Draw(orderConfig->useSambalChances);
    const auto sambal = MejaUlekSambalManager::Existing();
    // Overrides the draw while sambal is locked or its manager is absent. It has to come before
    // ShowOrder, or the canvas would ask for something that can't be served.
    if (!sambal || !sambal->IsUnlock()) useSambal = false;
    canvas->ShowOrder(useRice, useLalap, useSambal);
}

// All three must agree, so an extra counts as a mistake too: rice with lalap doesn't match an
// order for rice alone.
bool CustomerBaseClass::CheckForOrderMatch(const Dish& served) const {
    return served.nasi == useRice && served.lalap == useLalap && served.sambal == useSambal;
}

float CustomerBaseClass::GetPaymentAmount(const Dish& served) const {
    const auto stall = RestoVarukTombiManager::Existing();
    if (!stall) return 0;
    // The lower price counts. For an order worth 10, a plate worth 12 pays 10 and a plate worth 8
    // pays 8.
    return std::min(stall->GetVarukPrice(served), stall->GetVarukPrice(GetCustomerOrder()));
}

float CustomerBaseClass::DrawTip() const {
    float tip = Random::Range(tipRandomAmount.x, tipRandomAmount.y);
    const auto stall = RestoVarukTombiManager::Existing();
    // The boost doubles the drawn amount, so 3 becomes 6, but a tip that isn't active is still 0.
    if (stall && stall->IsBoostTipOn()) tip *= 2;
    return IsTipActive() ? tip : 0;
}

void CustomerBaseClass::SayHowItWent() {
    // The busker comes first: even a correct order gets the annoyed line while someone sings.
    if (IsBuskerSinging()) return canvas->ShowDialogue(CustomerDialogue::Annoyed);
    canvas->ShowDialogue(isVarukOrderCorrect ? CustomerDialogue::Good : CustomerDialogue::WrongOrder);
}

void CustomerBaseClass::ReceivePayment(float amount) {
    if (payParticle) payParticle->Play();
    // Without a game manager no money is added, though the effect and sound still play.
    if (const auto game = GameManager::Existing()) game->AddCurrency(MoneyType::Kp, amount);
    AudioManager::Instance()->PlaySFXAtPoint("Receive Money", Position());
}

bool CustomerBaseClass::WaitPatiently() {
    timer += Time::Delta();
    // The timer counts up while the canvas gets what is left: 45 of 60 seconds shows 15. The
    // result stays true once patience is used up, so the caller has to act on it and stop asking.
    canvas->UpdatePatienceTimer(patience - timer, patience);
    return timer >= patience;
}

void CustomerBaseClass::CallStaff(bool isTakeaway) {
    const auto server = FirstHiredStaff<ServerStaff>(StaffTypeEnum::Server);
    // Takeaway customers call the server first and then the first platter worker; the others go to
    // the platter staff first and the server last.
    if (isTakeaway) {
        if (server) server->CheckOrders();
        if (const auto platter = FirstHiredStaff<PlatterStaff>(StaffTypeEnum::Platter)) platter->CheckAll();
        return;
    }
    AskHiredStaff<PlatterStaff>(StaffTypeEnum::Platter,
                                [](PlatterStaff& platter) { return platter.CheckAll(); });
    if (server) server->CheckOrders();
}

void CustomerBaseClass::ReportPlateMadeForAnother(const PiringVaruk& plate) const {
    const int target = plate.TargetCustId;
    // An id of 0 means the plate was made for nobody in particular. Nothing is reported for that,
    // for this customer's own plate, or when staff assembled this order.
    if (target == 0 || target == GetObject().Id() || hasAssembledByStaff) return;
    // Passes on the customer the plate was meant for, not the one who got it.
    if (const auto platter = FirstHiredStaff<PlatterStaff>(StaffTypeEnum::Platter))
        platter->WrongCustomerServed(target);
}

Handle<PiringVaruk> CustomerBaseClass::PlateOf(Object& plate) {
    return plate.Get<PiringVaruk>();
}

}  // namespace varuk

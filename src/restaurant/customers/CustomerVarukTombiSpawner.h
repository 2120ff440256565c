#pragma once

#include <vector>

#include "core/foundation/Singleton.h"

namespace varuk {

class CustomerBaseClass;
class CustomerTakeAway;
class CustomerVarukTombi;
class QueueWaitPos;
class Template;
class VarukRestoSeatPos;

/// One group of customers: who they are, and from which rank or rating they come.
struct CustomerSpawnConfigContainer {
    static void Describe(Type<CustomerSpawnConfigContainer>& type);

    /// Whether this group may send someone now.
    bool CanCustomerrSpawn() const;

    /// 0 or less asks for none.
    int requiredBusinessRank = 0;
    int requiredRating = 0;
    /// Most present at once; 0 or less for no limit.
    int limitSpawnThisGroup = -1;
    int currSpawnThisGroup = 0;
    bool isFeaturedGroup = false;
    std::vector<const Template*> customerTemplates;
};

/// Sends customers during the shift: to free seats at the tables, and to the takeaway counter and its queue.
/// It numbers those who wait for a plate, one count a day for both kinds, and sends them away or lets them go
/// at the shift's end and the next day.
class CustomerVarukTombiSpawner : public SceneInstance<CustomerVarukTombiSpawner> {
public:
    static void Describe(Type<CustomerVarukTombiSpawner>& type);

    /// Asks for a customer for the first free seat; true once asked. It comes in a later frame, and then only
    /// if the stall is still open and the seat still free.
    bool SpawnCustomerVaruk(Handle<Object> customSpawnPoint = {});
    bool SpawnCustomerTakeAway();
    void SpawnCustomerTutorial();

    void DespawnCustomer(Handle<CustomerBaseClass> customer);
    /// Those still on their way in turn back.
    void ForceIncomingCustomerToExit();
    /// Lets everyone go at once, wherever they are.
    void DespawnAllCustomers();
    void ResetNextDay();

    /// Gives the customer the day's next number, once it waits for its plate.
    void AddToWaitingList(Handle<CustomerBaseClass> customer);
    void RemoveFromWaitingList(Handle<CustomerBaseClass> customer);
    void UpdateWaitingList();
    void RefreshRankBasedStat();

    const std::vector<Handle<CustomerBaseClass>>& WaitingList() const { return waitingList; }
    const std::vector<Handle<CustomerVarukTombi>>& DineInCustomers() const {
        return currentlySpawnedCustomerVaruktombi;
    }
    const std::vector<Handle<CustomerTakeAway>>& TakeAwayCustomers() const {
        return currentlySpawnedCustomerTakeAway;
    }
    int MaxCustomerTombiSpawn() const { return maxCustomerTombiSpawn; }
    int CurrCustNum() const { return currCustNum; }
    const std::vector<CustomerSpawnConfigContainer>& DineInGroups() const { return customerVarukToSpawn; }
    const std::vector<CustomerSpawnConfigContainer>& TakeAwayGroups() const {
        return customerTakeAwayToSpawn;
    }

private:
    void InitializeAwake() override;
    void Release() override;
    void OnFrame() override;
    void Validate(Validation& validation) const override;

    /// The group's index, or -1 when none may come.
    int PickGroup(const std::vector<CustomerSpawnConfigContainer>& groups) const;
    Handle<Object> DespawnPointFor(const Handle<Object>& spawn) const;
    /// The new character under the spawner's parent, with only the kind of customer T on it.
    template <class T>
    Handle<T> Make(const Template& source, const Object& at);
    void ArriveAtSeat(const Template* source, int group, Handle<VarukRestoSeatPos> seat, Handle<Object> at);
    void ArriveAtQueue(const Template* source, int group, Handle<QueueWaitPos> spot, Handle<Object> at);

    std::vector<Handle<Object>> spawnPoint;
    std::vector<Handle<Object>> despawnPoint;
    std::vector<Handle<Object>> tutorialSpawnPoint;
    Vec2 randomCustomerTombiSpawnInterval{8, 16};
    int maxCustomerTombiSpawn = 4;
    std::vector<int> rankBasedMaxCustomerTombiSpawn;
    int originalMaxSpawnedCust = 4;
    std::vector<CustomerSpawnConfigContainer> customerVarukToSpawn;
    Vec2 randomCustomerTakeAwaySpawnInterval{12, 20};
    int maxCustomerTakeAwaySpawn = 3;
    std::vector<CustomerSpawnConfigContainer> customerTakeAwayToSpawn;
    float featuredCustomerSpawnChance = 40;
    Handle<Object> customerSpawnParent;

    std::vector<Handle<CustomerVarukTombi>> currentlySpawnedCustomerVaruktombi;
    std::vector<Handle<CustomerTakeAway>> currentlySpawnedCustomerTakeAway;
    int currCustNum = 0;
    std::vector<Handle<CustomerBaseClass>> waitingList;
    float varukCustTimer = 0;
    float takeAwayCustTimer = 0;
    bool hasInit = false;
};

}  // namespace varuk

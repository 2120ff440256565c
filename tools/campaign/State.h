#pragma once

#include "engine/scene/Handle.h"

namespace varuk {

class BusinessTierSystem;
class CookingSystem;
class CoolerBox;
class FoodAssemblingTable;
class MejaUlekSambal;
class RestoVarukTombiManager;
enum class BusinessFeatureIDEnum;

namespace campaign {

/// What the campaign reads of the game to choose what to do next; it changes nothing through them.
float Kp();
CookingSystem& Kitchen();
FoodAssemblingTable& Table();
RestoVarukTombiManager& Stall();
BusinessTierSystem& Rank();
CoolerBox& Box();
/// None before the sambal table is built.
Handle<MejaUlekSambal> SambalTable();
bool Owns(BusinessFeatureIDEnum feature);
int Day();

}  // namespace campaign
}  // namespace varuk

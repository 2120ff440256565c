/*
 * Describes one skill bonus as a plain record: what it acts on, the form of its number, and the
 * number itself. SkillData lists these records and SkillManager totals them.
 */
#pragma once

#include "engine/content/Type.h"

namespace varuk {

enum class SkillStatBuffTypeEnum {
    GymMaxHealthIncrease,
    Defense,
    Damage,
    ParryReturnDmg,
    MovementSpeed,
    BuyPriceReductionMachine,
    BuyPriceReductionDecoration,
    SellPrice,
    StaffPayReduction,
    CustPatienceIncrease,
    DecreaseItemDeliveryTime,
    PlayerXpIncrease,
    LaundryXpIncrease,
    TipIncrease,
    CustSpawnDelayReduction,
    LaundryBasePriceIncrease,
    SmallBasketPriceIncrease,
    MedBasketPriceIncrease,
    LargeBasketPriceIncrease,
    MiniShopPriceIncrease,
};

// The two forms of one type are totalled apart, so GetStatBuff can return a Point and a Percentage
// entry together.
enum class SkillStatBuffValueType { Point, Percentage };

/// One bonus that skills give.
struct SkillStatBuff {
    static void Describe(Type<SkillStatBuff>& type);

    SkillStatBuffTypeEnum type = SkillStatBuffTypeEnum::GymMaxHealthIncrease;
    SkillStatBuffValueType valueType = SkillStatBuffValueType::Point;
    float value = 0;
};

}  // namespace varuk

/*
 * Defines the store's catalogue as a compile-time table that ties each identifier to a grant, its
 * argument and a picture. A purchase is looked up here by identifier, and its grant then selects
 * the method that pays it. A new product of an existing kind needs only a row; a new kind of grant
 * also needs a case in InApp_Store::GrantContents, or it would deliver nothing.
 */
#pragma once

#include <array>
#include <string_view>

// What delivering a product grants, besides counting it.
enum class Grant {
  Gem,
  HeroPack,
  HeroPack2,
  HeroPackS,
  BeginnerPack,
  // The argument is a 0-based index, while the pictures count from 1: index 7 goes with fighter_8.
  Fighter,
  Drone,
  // This grant and SpecialPack1 are the two that BuyProduct refuses to sell without a network.
  Limited1,
  SpecialPack1,
  // The argument is in days; 9999 reaches Premium::kLifetimeDays and so means a membership without
  // end.
  Premium,
  CustomPackage,
  StonePackage,
  GrowthPack,
  GrowthPack2,
  TimeDeal,
  ChristmasPack,
  NewYearPack,
  HalloweenPack,
};

struct Product {
  // Must be unique in the table, since the search stops at the first match and a second row would
  // never be reached.
  std::string_view id;
  Grant grant;
  // The gems, the craft's index, the days or the package, as the grant needs.
  int argument = 0;
  std::string_view picture;
};

// Every product of the store, in the order in which deliveries are matched.
inline constexpr std::array kProducts = {
    Product{"gem_01", Grant::Gem, 40, "pictures/gems_1"},
    Product{"gem_02", Grant::Gem, 200, "pictures/gems_2"},
    Product{"gem_03", Grant::Gem, 420, "pictures/gems_3"},
    Product{"gem_04", Grant::Gem, 1100, "pictures/gems_4"},
    Product{"gem_05", Grant::Gem, 2300, "pictures/gems_5"},
    Product{"gem_06", Grant::Gem, 4800, "pictures/gems_6"},
    Product{"hero_pack", Grant::HeroPack, 0, "fighters/fighter_8"},
    Product{"hero_pack2", Grant::HeroPack2, 0, "fighters/fighter_7"},
    Product{"hero_pack3", Grant::HeroPackS, 0, "pictures/special_pack"},
    Product{"beginner_pack", Grant::BeginnerPack, 0, "fighters/fighter_6"},
    Product{"fighter_apollo", Grant::Fighter, 7, "fighters/fighter_8"},
    Product{"fighter_volcanus", Grant::Fighter, 6, "fighters/fighter_7"},
    Product{"fighter_minerva", Grant::Fighter, 5, "fighters/fighter_6"},
    Product{"drone_argos", Grant::Drone, 7, "drones/drone_8"},
    Product{"drone_cacus", Grant::Drone, 6, "drones/drone_7"},
    Product{"drone_ladon", Grant::Drone, 5, "drones/drone_6"},
    Product{"special_pack_02", Grant::Limited1, 0, "pictures/special_pack"},
    Product{"special_pack_1", Grant::SpecialPack1, 0, "pictures/gift_box"},
    Product{"premium_7", Grant::Premium, 7, "pictures/premium"},
    Product{"premium_30days", Grant::Premium, 30, "pictures/premium"},
    Product{"premium_forever", Grant::Premium, 9999, "pictures/premium"},
    Product{"supplies_pack1", Grant::CustomPackage, 0, "pictures/supply_box_special"},
    Product{"supplies_pack2", Grant::CustomPackage, 1, "pictures/supply_box_special"},
    Product{"supplies_pack3", Grant::CustomPackage, 2, "pictures/supply_box_special"},
    Product{"stone_pack1", Grant::StonePackage, 0, "pictures/stones"},
    Product{"stone_pack2", Grant::StonePackage, 1, "pictures/stones"},
    Product{"stone_pack3", Grant::StonePackage, 2, "pictures/stones"},
    Product{"growth_pack", Grant::GrowthPack, 0, "pictures/growth"},
    Product{"growth_pack2", Grant::GrowthPack2, 0, "pictures/growth"},
    Product{"time_deal", Grant::TimeDeal, 0, "pictures/time_deal"},
    Product{"christmas_pack", Grant::ChristmasPack, 0, "pictures/christmas_tree"},
    Product{"newyear_pack", Grant::NewYearPack, 0, "pictures/fireworks"},
    Product{"halloween_pack", Grant::HalloweenPack, 0, "pictures/pumpkin"},
};

// Null for an identifier outside the store.
const Product* FindProduct(std::string_view id);
// An unknown identifier gets the general shop icon, so callers need no null check.
std::string_view ProductPicture(std::string_view id);

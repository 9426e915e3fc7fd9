/*
 * Names the table rows that the story code refers to, so that a scene can say which quest, map,
 * enemy or item it means. Each group counts in a table of its own, so a number means nothing
 * without its group: 0 is a dungeon, a raw material and an achievement alike. Zero is thus a real
 * row and can't stand for "none".
 */
#pragma once

// Rows that the story names.

#include "core/ids.h"

namespace ids {

// Quests, after the main story.
inline constexpr int kPlatisQuest = 1;
inline constexpr int kKaliyaQuest = 2;
inline constexpr int kMirQuest = 3;
inline constexpr int kTowerQuest = 4;
inline constexpr int kKaerDannyQuest = 5;
// Has the same value as storage::kWorkshopQuest, which the workshop's entrance takes; the two must
// change together.
inline constexpr int kWorkshopQuest = 6;
// Plot10 acts at stage 0 of this quest, and Plot11 at stages 2 and 3.
inline constexpr int kDianaQuest = 7;
inline constexpr int kStarQuest = 8;

// Maps.
inline constexpr int kWilderness = 1;
inline constexpr int kDragonEmpire = 9;
inline constexpr int kGreatCemetery = 12;
inline constexpr int kMountainsOfWrath = 15;
inline constexpr int kLandOfGhosts = 16;

// Dungeons.
inline constexpr int kDemonNestDungeon = 0;
inline constexpr int kFireForgeDungeon = 4;

// Enemies and teams.
inline constexpr int kAmbusher = 3;
inline constexpr int kTrainingTreant = 38;
inline constexpr int kQuizPunisher = 74;
inline constexpr int kDemonWarrior = 78;
inline constexpr int kScruffySwordsman = 112;
inline constexpr int kBoneDemon = 113;
inline constexpr int kTombKeeper = 123;
inline constexpr int kManaSprite = 127;
inline constexpr int kRiftDemon = 135;
// The two teams are positions in EnemyTeamList, where OfferFight looks them up, and not enemies
// such as those given to Enemies().
inline constexpr int kSwampDemonTeam = 46;
inline constexpr int kCrocodileDemonTeam = 47;

// Raw materials.
inline constexpr int kMeat = 0;
inline constexpr int kObserverEye = 7;
inline constexpr int kDemonHeart = 15;
inline constexpr int kGoldenMeat = 17;
inline constexpr int kInkGrass = 22;
inline constexpr int kRiftShard = 25;
// Handed in together with the spring water as the medicine of Diana's quest.
inline constexpr int kGoldenApple = 30;
inline constexpr int kSpringWater = 31;
inline constexpr int kSparringPrize = 55;
inline constexpr int kManaCrystal = 56;
inline constexpr int kManaFruit = 57;
inline constexpr int kSwordsmanGourd = 59;
inline constexpr int kSpriteLight = 63;

// Consumables.
inline constexpr int kMirsToken = 4;
inline constexpr int kSkyfireBook = 24;
inline constexpr int kHolyHealingBook = 29;
inline constexpr int kTricksterBook = 39;
inline constexpr int kChampionBook = 45;
inline constexpr int kBulwarkBook = 49;
inline constexpr int kOscillator = 58;

// Equipment.
inline constexpr int kPriestGloves = 18;
inline constexpr int kPlatisShield = 20;
inline constexpr int kPlatisNecklace = 31;
inline constexpr int kRainbowSword = 32;
inline constexpr int kMirStaff = 34;
// GiveXueRen names the four pieces of the set one by one, so nothing there depends on their rows
// being neighbours.
inline constexpr int kSnowmanHat = 35;
inline constexpr int kSnowmanCoat = 36;
inline constexpr int kSnowmanGloves = 37;
inline constexpr int kSnowmanBoots = 38;
// The three greatswords share this one template; what tells them apart is the affixes written by
// GiveGreatsword.
inline constexpr int kRuneGreatsword = 93;
inline constexpr int kSwordsmanBlade = 143;
inline constexpr int kSpriteRing = 216;

// Achievements.
inline constexpr int kKaliyaMedal = 0;
inline constexpr int kCallToArms = 2;

// Professions.
inline constexpr int kTrackerProfession = 17;

}  // namespace ids

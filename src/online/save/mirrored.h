/*
 * Pairs the record's fields with the live data they mirror and hands each pair to a visitor. The
 * visitor decides the direction: one that assigns `live` to `saved` gathers a save, and the
 * reverse applies one. There is one walk for each shape of data: plain values, whole lists, single
 * members of table rows, and item counts. A field added to the record is carried over only if it
 * is visited here or handled separately by both sides.
 */
#pragma once

// Where the record's fields live in the game. Saving and loading walk the same lists, so that they
// cannot disagree.

#include "battle/state.h"
#include "core/manage.h"
#include "field/state.h"
#include "model/state.h"
#include "online/save/save_load.h"
#include "online/state.h"
#include "storage_crafting/state.h"

namespace online {

/// Calls `visit(saved, live)` for the fields that are copied as they are.
template <class Visit>
void ForEachValue(SaveLoad& record, Visit visit) {
  // Both arguments are passed as lvalues of differing types, so the visitor must be generic. The
  // order of the visits does not affect the file, whose order comes from `JSON_FIELDS`.
  core::Manage& game = core::Game();
  visit(record.Glod, game.Glod);
  visit(record.Wood, game.Wood);
  visit(record.Iron, game.Iron);
  visit(record.Exp, game.Exp);
  visit(record.MingWang, game.MingWang);
  visit(record.YiJieQiXi, game.YiJieQiXi);
  visit(record.MaxHuoQu, game.MaxHuoQu);
  visit(record.NextHuoQu, game.NextHuoQu);
  visit(record.QiYun, game.QiYun);
  visit(record.t, game.t);
  visit(record.MapHour, game.MapHour);
  visit(record.DayGameTime, game.DayGameTime);
  visit(record.Year, game.Year);
  visit(record.Month, game.Month);
  visit(record.Day, game.Day);
  visit(record.DayCopy, game.DayCopy);
  visit(record.MoonCopy, game.MoonCopy);
  visit(record.DailyTask, game.DailyTask);
  visit(record.zuobi, game.zuobi);
  visit(record.LargeBattleByte, game.LargeBattleByte);
  // From here on the live values belong to the state of other subsystems, not to `Manage`.
  visit(record.NextRoleNumber, model::State().NextRoleNumber);
  visit(record.LargeBattleID, battle::State().LargeBattleID);
  visit(record.LargeBattleLevelNow, battle::State().LargeBattleLevelNow);
  visit(record.AlienWorldLevel, battle::State().AlienWorldLevel);
  visit(record.DamageAlienWorldLevel, battle::State().DamageAlienWorldLevel);
  visit(record.GZ, storage::State().GZ);
  visit(record.LieXiShenDu, field::State().LieXiShenDu);
  visit(record.BlackShopNumber, State().BlackShopNumber);
  visit(record.IsCopy, State().IsCopy);
  visit(record.copyeuipx, State().copyeuipx);
  // The live names differ in case from the saved ones here.
  visit(record.M, State().m);
  visit(record.D, State().d);
}

/// Calls `visit(saved, live)` for the lists whose length the game fixes.
template <class Visit>
void ForEachList(SaveLoad& record, Visit visit) {
  // Several saved lists are `std::vector<bool>`, whose elements can't be bound to a `bool&`; a
  // visitor should treat the lists as wholes or take elements by value.
  core::Manage& game = core::Game();
  visit(record.QHStoneList, game.QHStoneList);
  visit(record.MapOpenList, game.MapOpenList);
  visit(record.MapWeatherList, game.MapWeatherList);
  visit(record.EnemyAtlasList, game.EnemyAtlasList);
  visit(record.FormulaHaveList, game.FormulaHaveList);
  visit(record.TailorFormulaHaveList, game.TailorFormulaHaveList);
  visit(record.InscriptionHaveList, game.InscriptionHaveList);
  visit(record.RuneJewelryHaveList, game.RuneJewelryHaveList);
  visit(record.FindLieXi, field::State().FindLieXi);
  visit(record.BlackShopBool, State().BlackShopBool);
  visit(record.DuiHuanMaHave, State().DuiHuanMaHave);
}

/// Calls `visit(saved, rows, member)` for the lists that hold one member of each row of a table.
template <class Visit>
void ForEachColumn(SaveLoad& record, Visit visit) {
  core::Manage& game = core::Game();
  // An entry is tied to its row by position alone: entry 4 of each column belongs to row 4 of the
  // table. Reordering the table's rows would give old saves another meaning.
  visit(record.PickEquipB, game.EquipmentList, &core::Equipment::Pick);
  visit(record.PickEquipC, game.EquipmentList, &core::Equipment::PickLevel);
  visit(record.PickEquipQ, game.EquipmentList, &core::Equipment::PickQiangHua);
  visit(record.CollectionList, game.CollectionList, &core::Collection::Have);
  visit(record.CollectionYearList, game.CollectionList, &core::Collection::Year);
  visit(record.CollectionMoonList, game.CollectionList, &core::Collection::Moon);
  visit(record.CollectionDayList, game.CollectionList, &core::Collection::Day);
  visit(record.PreValueList, game.PrestigeList, &core::Prestige::Value);
  // These three columns describe the same daily drops and must stay aligned. The spelling of the
  // saved names is part of the format, so it can't be changed to match `DayDropList`.
  visit(record.DayDoprList, game.DayDropList, &core::DayDrop::Have);
  visit(record.DayDoprValueList, game.DayDropList, &core::DayDrop::HaveValue);
  visit(record.DayDoprEquipList, game.DayDropList, &core::DayDrop::SE);
}

/// Calls `visit(saved, items)` for the item counts, the boss items' aside.
template <class Visit>
void ForEachItemTable(SaveLoad& record, Visit visit) {
  // The visitor gets whole items, not a member pointer, because gathering reads the count through
  // `GetValue()`.
  visit(record.RawItemValueList, core::Game().RawItemList);
  visit(record.ExpendItemValueList, core::Game().ExpendItemList);
  visit(record.RuneItemValueList, core::Game().RuneItemList);
}

}  // namespace online

#pragma once

// Starting and ending battles, and what the rest of the game may ask of a running one.

#include "battle/grid.h"
#include "core/manage.h"

namespace battle {

/// Fills the battle canvas. Called once, when the scene is built.
void BuildBattleScene();

/// Starts a battle against a team of the table.
void ToBattle(int teamid);
/// Starts a battle against `team`, which is copied. `TJ` shows the damage statistics.
void ToBattleAdd(const core::EnemyTeam& team, bool TJ = false);
/// Starts the other-world fight against a summoned boss team.
void BattleBoss(int teamid);

/// True from the start of a battle until its victory, wipe or retreat.
bool InBattle();
/// What awaits a follower in each cell; all clear outside a battle.
Threats ThreatenedCells();

/// Moves member `number` of the fight team to a cell, in the battle and in the formation. Whoever
/// stands there takes its place.
void MoveFollower(int number, int cell);
/// The retreat button. Dungeons and boss teams refuse it.
void EscapeBTN();
/// Closes the victory dialog (or a dungeon's result page), destroys `EventObj` and lets the field
/// go on.
void WinAdd();

/// The field boss team of an other-world battlefield at the current depth, or -1.
int GetBossId(int battlefield);
/// Closes the other-world passage and erases both circles. A field lord being fought recovers.
void ClearLargeBattle();

}  // namespace battle

#pragma once

#include <string>

#include "model/kinds.h"

namespace model {

/// Makes a follower of a template and adds it to the roster.
RolePtr NewRole(int id, int grade);
/// Orders the roster (locked followers first, then by power) and renumbers it.
void RoleSort();
/// Sets every follower's `Number` to its index in the roster.
void RenumberRoster();
/// Re-derives the fight team, after an edit of a piece that may be worn.
void UpDataFightTeam();

/// A random name for a base profession; empty for one that the tavern never offers.
std::string SetNewRoleName(int profession, bool man);

/// The day's three offers, with the SS recruit when its countdown runs out.
void NewPubRole();
/// Three new offers that leave the countdown alone: the paid refresh.
void NomalPubRole();
/// Rolls the next SS recruit.
void SetNextRole();

}  // namespace model

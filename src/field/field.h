#pragma once

// What the rest of the game may ask of the field.

#include <string_view>

#include "engine/controls.h"

namespace field {

/// Fills the world and the field canvas. `open_quest_log` is the action of the quest button.
void BuildFieldScene(engine::Action open_quest_log);

// Leaving the manor.

/// The departure button: runs the node that the build's settings name.
void GoOutBTN();
/// The rift button.
void GoLieXi();
/// The departure gate: opens the world map in the building panel.
void WaHaLa();
/// The rift gate: opens the rift list.
void ZiLuoLan();
/// Runs a node by name: one of the two gates, or else the story's. A name that nobody knows lets
/// the field-event queue go on.
void RunNode(std::string_view name);
/// Switches from the manor to the field two frames from now.
void GoFieldIn();

// Travel. Each of these builds its map anew and frees the party; none switches to the field.

void GoMap(int mapid, int starid);
void GoFuBenMap(int fubenid, int starid);
/// Builds an other-world battlefield at its first start. The depth is the caller's to set.
void GoBattlefield(int id);

/// The return scroll's button.
void GoHomeBTN();
/// Returns to the manor, heals the fight team and saves.
void GoHome();

// On the map.

/// Places a plot marker, good for one touch, at a world position.
void NewPlot(int plotID, float x, float y);
/// Places the markers that the quests ask for on this map by now, and that it lacks.
void PlaceDuePlots();
/// Removes the event points and plot markers under the party.
void DeleteEvent();
/// Places an enemy marker on the party's last safe position.
void PlaceEnemyMarker(int team, std::string_view sprite);
/// Puts the party back on its last safe position, and forgets what else it had run into.
void RetreatParty();
/// Clears the fog around the party.
void RevealFog();

// Text dungeons.

/// Starts a dungeon in the dialogue box. Its end lets the field-event queue go on.
void GoFuBen(int fubenid);
/// Shows the page that follows the battle just won.
void ResumeDungeon();

// Panels.

void OpenWeatherGod();
/// Closing the altar lets the field-event queue go on.
void OpenExoticAltar();

}  // namespace field

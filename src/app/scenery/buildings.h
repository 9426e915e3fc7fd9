/*
 * Declares one drawing function for each building. Each adds its shapes, shadow first, to the
 * Drawing it receives, so a larger picture can place and scale one with Drawing::Inset, as
 * TitlePicture does with the castle.
 */
#pragma once

// The manor's buildings. Each stands on the drawing's origin.

#include "app/scenery/masonry.h"

namespace app {

void DrawCastle(Drawing& drawing);
void DrawAdventureHall(Drawing& drawing);
void DrawMageTower(Drawing& drawing);
void DrawTavern(Drawing& drawing);
void DrawNoticeBoard(Drawing& drawing);
void DrawAltar(Drawing& drawing);
void DrawSmithy(Drawing& drawing);
void DrawBarn(Drawing& drawing);
void DrawArmoury(Drawing& drawing);
void DrawTreasury(Drawing& drawing);
void DrawTailor(Drawing& drawing);
void DrawCamp(Drawing& drawing);
void DrawBlackMarket(Drawing& drawing);
void DrawWorkshop(Drawing& drawing);
void DrawRift(Drawing& drawing);

}  // namespace app

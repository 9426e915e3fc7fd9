#pragma once

#include "engine/controls.h"

namespace app {

/// What the scene's own buttons do.
struct SceneButtons {
  // The start panel.
  engine::Action load;
  engine::Action user_center;

  // The manor's buildings.
  engine::Action council_hall;
  engine::Action tavern;
  engine::Action altar;
  engine::Action adventure_hall;
  engine::Action expedition;
  engine::Action notice_board;
  engine::Action warehouse;
  engine::Action armoury;
  engine::Action jewellery;
  engine::Action workshop;
  engine::Action smithy;
  engine::Action tailor;
  engine::Action inscription;
  engine::Action black_market;
  engine::Action rift;

  // The manor's bottom bar.
  engine::Action quest_log;
  engine::Action atlas;
  engine::Action pickup_rules;
  engine::Action settings;
};

}  // namespace app

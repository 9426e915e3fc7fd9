#pragma once

#include "engine/services.h"
#include "platform/account.h"
#include "platform/data_dir.h"

namespace platform {

/// All that the game gets from the machine, with a window (Desktop) or without (Headless).
struct Machine {
  engine::Services services;
  const DataDir& data;
  LoginService& login;
  AntiAddictionService& anti_addiction;
};

}  // namespace platform

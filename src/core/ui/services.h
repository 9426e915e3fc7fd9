#pragma once

// The shared services of the user interface, in one include.

#include "core/ui/building_panel.h"
#include "core/ui/confirm_dialog.h"
#include "core/ui/dialogue_box.h"
#include "core/ui/panels.h"
#include "core/ui/tips.h"
#include "core/ui/tooltip.h"

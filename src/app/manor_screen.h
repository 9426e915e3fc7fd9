#pragma once

#include "app/buttons.h"
#include "engine/node.h"

namespace app {

/// Fills the manor's canvas: the grounds with the buildings ("ManorBTN"), the resources
/// ("ManorData") and the bottom bar ("MainBTN").
void BuildManorScreen(engine::Node& canvas, const SceneButtons& buttons);

}  // namespace app

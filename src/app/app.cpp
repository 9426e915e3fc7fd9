/*
 * Assembles the game in an order that matters: the shared state on the Manage node, the machine
 * and the settings come first, because later steps such as the consent check rely on them, and the
 * loader starts only once consent is given.
 */
#include "app/app.h"

#include "app/closing.h"
#include "app/consent.h"
#include "app/loader.h"
#include "app/scene.h"
#include "app/wiring.h"
#include "core/machine.h"
#include "core/manage.h"

namespace app {

App::App(const platform::Machine& machine, const core::Settings& settings, std::uint64_t seed)
    : engine_(machine.services, seed) {
  engine::Node& root = engine_.root();
  engine::Node& manage = root.AddChild("Manage");
  manage.Add<core::Manage>();
  core::SetGameMachine(machine);
  core::GameSettings() = settings;

  WireHooks();
  BuildScene(root, WireButtons());
  BuildSubsystemScenes();
  // As the last child the game's state outlasts every node that uses it.
  manage.BringToFront();

  engine_.on_close_request = AskBeforeClosing;

  AskConsent(root.At("YSZC"), StartLoader);
}

bool App::loaded() const { return IsLoaded(); }

}  // namespace app

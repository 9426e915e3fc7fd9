/*
 * Runs the game's engine without a screen or a player, so that the server can use the game's data
 * tables. Tables builds a Machine, whose engine becomes the current one, and then loads the tables
 * into the state that it adds to that engine's root. Loading must therefore follow both of those
 * steps.
 */
#include "server/tables.h"

#include "core/manage.h"
#include "core/tables.h"
#include "engine/engine.h"
#include "platform/asset_store.h"

namespace server {

class Tables::Machine : engine::Fonts,
                        engine::Audio,
                        engine::Clipboard,
                        engine::TextEntry,
                        engine::Http,
                        engine::WallClock {
 public:
  explicit Machine(std::uint64_t seed)
      : engine_({*this, assets_, *this, *this, *this, *this, *this}, seed) {}

 private:
  float Advance(char32_t) override { return 0; }
  void Play(std::string_view, float) override {}
  std::string Get() override { return {}; }
  void Set(const std::string&) override {}
  void Begin(const engine::Rect&) override {}
  void End() override {}
  std::unique_ptr<engine::HttpRequest> Get(const std::string&) override { return nullptr; }
  std::chrono::system_clock::time_point Now() override { return {}; }

  // Declared before the engine, which is given it at construction: members are built in this order
  // and destroyed in reverse.
  platform::AssetStore assets_;
  engine::Engine engine_;
};

Tables::Tables(std::uint64_t seed) : machine_(std::make_unique<Machine>(seed)) {
  engine::Current().root().Add<core::Manage>();
  core::AffixJsonLoad();
  core::EquipmentJsonLoad();
  core::EchoJsonLoad();
  // What mail may give.
  core::RoleJsonLoad();
  core::ProfessionJsonLoad();
  core::ExpendItemJsonLoad();
  core::RawItemJsonLoad();
  core::RuneItemJsonLoad();
}

Tables::~Tables() = default;

}  // namespace server

/*
 * Provides an engine without a real device. FakeMachine plays all seven services at once with
 * fixed, simple answers, and EngineTest builds an engine on it and feeds it frames and pointer
 * events.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {

/// A machine on which ASCII is half as wide as everything else and only "Known" exists.
struct FakeMachine : Fonts, Assets, Audio, Clipboard, TextEntry, Http, WallClock {
  float Advance(char32_t character) override { return character < 0x80 ? 0.5f : 1; }
  std::optional<std::string> Text(std::string_view) override { return std::nullopt; }
  bool HasSprite(std::string_view path) override { return path == "Known"; }
  bool HasSound(std::string_view path) override { return path == "Known"; }
  void Play(std::string_view, float) override {}
  std::string Get() override { return clipboard; }
  void Set(const std::string& text) override { clipboard = text; }
  void Begin(const Rect&) override { entering_text = true; }
  void End() override { entering_text = false; }
  // An overload beside the clipboard's Get: with an address it is the Http one, and no request
  // ever starts.
  std::unique_ptr<HttpRequest> Get(const std::string&) override { return nullptr; }
  std::chrono::system_clock::time_point Now() override { return {}; }

  std::string clipboard;
  bool entering_text = false;
};

class EngineTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 30);
  }
  void Tap(Vec2 point) { Drag(point, point); }
  // No frame passes between the three events, so a test that needs one in between has to send them
  // itself.
  void Drag(Vec2 from, Vec2 to) {
    input.PointerDown(from);
    input.PointerMove(to);
    input.PointerUp(to);
  }

  // The order of these members matters: the engine is built on the machine, and root and input
  // refer into the engine.
  FakeMachine machine;
  Engine engine{{machine, machine, machine, machine, machine, machine, machine}, 1};
  Node& root = engine.root();
  Input& input = engine.input();
};

}  // namespace engine

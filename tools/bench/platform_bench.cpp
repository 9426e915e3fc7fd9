/*
 * Times the renderer and the cipher without a game around them. The drawing scenarios build their
 * lists by hand and pass them to an Easel of their own, which holds a renderer together with the
 * fonts and art it draws from.
 */
#include "bench/bench.h"
#include "platform/asset_store.h"
#include "platform/cipher.h"
#include "platform/draw/renderer.h"

namespace {

using engine::kCanvas;

struct Easel {
  Easel() { renderer.Resize(540, 960); }
  // The list is taken by value, so copying it happens before the clock starts; inside, it is only
  // moved.
  double Time(engine::DrawList list) {
    return bench::Milliseconds([&] { renderer.Render(std::move(list)); });
  }

  // The order of these members matters: the renderer is built from the two before it and destroyed
  // ahead of them.
  platform::AssetStore assets;
  platform::FontFaces fonts;
  platform::Renderer renderer{fonts, assets.art()};
};

/// What a warehouse costs when it opens. It must fit into one frame at the game's rate.
SCENARIO(NewIcons) {
  Easel easel;
  engine::DrawList list;
  const auto paths = easel.assets.art().PathsStartingWith("Enemy/");
  for (int i = 0; i < 40; ++i) {
    // Five icons to a row, 200 apart: icon 7 is in column 2 of row 1, at (0, -500).
    const engine::Rect place{-400.0f + 200.0f * static_cast<float>(i % 5),
                             -700.0f + 200.0f * static_cast<float>(i / 5), 140, 140};
    list.push_back({engine::DrawSprite{place, paths.at(i)}, kCanvas});
  }
  figures.Add("40 icons drawn for the first time", easel.Time(list), 33, "ms");
}

SCENARIO(FullScreenLayers) {
  Easel easel;
  const auto map = std::make_shared<engine::Illustration>(
      engine::Illustration{{100, 100}, R"(<rect width="100" height="100" fill="#354"/>)"});
  const auto fog = std::make_shared<engine::Texture>(256, 256);
  const engine::Color veil = engine::kBlack.WithAlpha(0.6f);
  bench::Samples frames;
  for (int frame = 0; frame < bench::Times(300, 3); ++frame) {
    // The remainder keeps the column inside the texture: frame 299 writes at 43. Changing the fog
    // is not part of the time measured.
    fog->At(frame % 256, 128).a = 255;
    fog->Apply();
    // Shifts the map and fog by one unit a frame, so that no picture repeats the last.
    const engine::Rect world{static_cast<float>(frame), 0, 2400, 2400};
    frames.push_back(easel.Time({{engine::DrawIllustration{world, map}, kCanvas},
                                 {engine::DrawTexture{world, fog, fog->version}, kCanvas},
                                 {engine::DrawLight{{}, 300, 900, veil}, kCanvas},
                                 {engine::DrawBox{kCanvas, {veil, veil}}, kCanvas}}));
  }
  figures.AddFrames("moving map, fog, light and veil", frames, 8);
}

SCENARIO(Cipher) {
  const std::string key(32, 'k');
  const std::string text(8 << 20, 'x');
  std::string sealed;
  // Has to run first, as its result is what the next measure decrypts. If that fails, value()
  // throws and the scenario is reported as failed.
  figures.Add("encrypt 8 MB", bench::Milliseconds([&] { sealed = platform::Encrypt(text, key); }),
              50, "ms");
  figures.Add("decrypt 8 MB", bench::Milliseconds([&] { platform::Decrypt(sealed, key).value(); }),
              50, "ms");
}

}  // namespace

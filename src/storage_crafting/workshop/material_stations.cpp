// The panel's swallow and level-up modes, which use up a material.

#include <fmt/core.h>

#include "storage_crafting/storage/piece_text.h"
#include "storage_crafting/workshop/candidates.h"
#include "storage_crafting/workshop/improve.h"
#include "storage_crafting/workshop/stations.h"

namespace storage {
namespace {

using model::PiecePtr;

constexpr const char* kRunesStay = "\n<color=red>镶嵌的符文词缀不可升级</color>";

/// A material that the player has tapped, and what confirming it does.
struct Offer {
  PiecePtr material;
  std::string text;
  std::string label;
  std::string question;
  std::function<Refusal()> work;
  /// Lists the materials of this mode.
  void (*list)(RuneWorkshop&);
};

// The tap and the confirmation come after this call has returned, so each closure holds its own
// copy of the offer, while the panel is held by reference. Tapping slot 0 drops the offer and
// lists the materials again. When the work succeeds the list is rebuilt as well, and its Set
// redraws the target with its new values; after a refusal the offer stays on show.
void Present(RuneWorkshop& panel, const Offer& offer) {
  panel.list().Choose(offer.material);
  panel.SetMaterialText(offer.text);
  panel.ShowSlot(0, offer.material->Sprite(), [&panel, offer] { offer.list(panel); });
  panel.ShowAction(offer.label, [&panel, offer] {
    panel.Ask(offer.question, [&panel, offer] {
      if (Worked(offer.work())) offer.list(panel);
    });
  });
}

std::string MaterialText(const model::SoloEquipment& material) {
  return fmt::format("材料：{}　{}级\n\n{}", material.EquipmentName, material.GetLevel(),
                     AffixText(material));
}

// The state before a material is picked: slot 0 shows an empty sprite for the target's own part,
// and a tap on it runs the mode's list. It runs as the station's draw, so inside Set.
void DrawMaterialSlot(RuneWorkshop& panel, void (*list)(RuneWorkshop&)) {
  panel.ShowSlot(0, EmptySprite(panel.target()->Part), [&panel, list] { list(panel); })
      .SetCorner("材料");
  panel.SetNote("点击上方的材料格以选择材料");
}

/// Lists what the target can swallow.
void TunShiE(RuneWorkshop& panel) {
  const PiecePtr target = panel.target();
  panel.Set(target);
  // Set runs the station's draw, which writes its own note, so this one has to come after it.
  panel.SetNote("在下方选择材料，它的第四条词缀将被转移");
  panel.list().Offer(
      SwallowMaterials(*target), "没有可用的材料\n需要同部位、未锁定且有四条随机词缀的装备",
      [&panel, target](const PiecePtr& material) {
        Present(
            panel,
            {material, MaterialText(*material), "吞噬",
             "该操作会将材料装备的最后一条词缀转移至目标装备，且材料装备会被消耗，是否要继续进行？",
             [target, material] { return Swallow(*target, material); }, TunShiE});
      });
}

// Declared ahead because the offers below name it as their list, while its own body builds those
// offers.
void ShengJiE(RuneWorkshop& panel);

Offer MaterialOffer(const PiecePtr& target, const PiecePtr& material) {
  return {material,
          MaterialText(*material),
          "升级",
          fmt::format("该操作会将会消耗材料装备，是否要继续进行？{}", kRunesStay),
          [target, material] { return LevelUpWith(*target, material); },
          ShengJiE};
}

// The target stands in as the offer's material, so Present shows its sprite in slot 0 and marks it
// in the list. A piece at QiangHua 2 needs 3 * 3 * 5 = 45 fragments.
Offer FragmentOffer(const PiecePtr& target) {
  return {target,
          fmt::format("拥有强化碎片：{0}\n需要强化碎片：{1}", FragmentsOwned(*target),
                      FragmentsNeeded(*target)),
          "升级",
          fmt::format("该操作会将会消耗强化碎片，是否要继续进行？{}", kRunesStay),
          [target] { return EnhanceWithFragments(*target); },
          ShengJiE};
}

/// Lists what can level the target up. The target itself stands for its fragments.
void ShengJiE(RuneWorkshop& panel) {
  const PiecePtr target = panel.target();
  panel.Set(target);
  panel.SetNote("在下方选择材料：更高级的同名装备、融合装备或强化碎片");
  model::PieceList materials = LevelUpMaterials(*target);
  // At the cap EnhanceWithFragments would refuse, so the target is then not offered as its own
  // material.
  if (target->QiangHua < model::kMaxQiangHua) materials.push_back(target);
  panel.list().Show(
      std::move(materials), "没有可用的材料\n需要未锁定、等级更高的同名装备或融合装备",
      [&panel, target](EquipmentUI& tile, const PiecePtr& piece) {
        piece == target ? tile.SetSJSP(piece) : tile.OnleSet(piece);
        // Whether the tapped tile is the target itself decides between paying with fragments and
        // using up another piece.
        tile.button().Bind([&panel, target, piece] {
          Present(panel, piece == target ? FragmentOffer(target) : MaterialOffer(target, piece));
        });
      });
}

}  // namespace

Station SwallowStation() {
  return {.title = "吞噬",
          .empty_text = "仓库里没有带“吞噬”的装备",
          .candidates = SwallowCandidates,
          .draw = [](RuneWorkshop& panel) { DrawMaterialSlot(panel, TunShiE); },
          .admit = RefuseLegendary,
          .takes_material = true};
}

Station LevelUpStation() {
  return {.title = "升级",
          .empty_text = "仓库里没有已锁定的特殊装备\n其他装备可以在它的详情中升级",
          .candidates = LevelUpCandidates,
          .draw = [](RuneWorkshop& panel) { DrawMaterialSlot(panel, ShengJiE); },
          .admit = RefuseLegendary,
          .takes_material = true};
}

// Without candidates the panel hides its caption and ListCandidates returns at once, so the player
// can't swap the given piece for another. Open has to come first, since Set writes to the text
// areas that it adds and calls the draw that it stores. ShengJiE then reads the target that Set
// left.
void OpenLevelUp(PiecePtr piece, engine::Action on_close) {
  Station station = LevelUpStation();
  station.candidates = nullptr;
  RuneWorkshop& panel = kRuneInlay.Instantiate(*core::Game().MiniGame);
  panel.Open(std::move(station), std::move(on_close));
  panel.Set(std::move(piece));
  ShengJiE(panel);
}

}  // namespace storage

#pragma once

// The rules of recipes.

#include <cstdint>
#include <vector>

#include "storage_crafting/crafting/listing.h"
#include "storage_crafting/refusal.h"

namespace storage {

using core::Formula;

/// A recipe's `Type`. One of any other type can be looked at, but not made.
enum class RecipeKind : std::uint8_t { Forge = 0, Raw = 1, Consumable = 2, Tailor = 3, Rune = 5 };
inline RecipeKind KindOf(const Formula& recipe) { return static_cast<RecipeKind>(recipe.Type); }

bool MakesPiece(const Formula& recipe);
/// Whether the product is a raw material, a consumable or a rune stone.
bool MakesItem(const Formula& recipe);
/// The product of a recipe that makes an item.
core::Goods ItemProduct(const Formula& recipe);
Listing ListingOf(const Formula& recipe);

/// The recipes whose flag, the one at the same position, is set.
std::vector<Formula> KnownRecipes(const std::vector<Formula>& recipes,
                                  const std::vector<bool>& flags);
/// For each rune stone in stock but the last: three of it make one of the next.
std::vector<Formula> RuneRecipes();

/// Why the recipe can't be made now.
Refusal CheckRecipe(const Formula& recipe);
/// Takes the costs and hands over the product. A forge recipe is only paid for: its piece comes
/// out of the forge.
Refusal Make(const Formula& recipe);

}  // namespace storage

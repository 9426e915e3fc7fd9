#pragma once

// What a player can see and reach, for tools and tests that play the game.

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

struct SeenText {
  Node* node = nullptr;
  /// Without markup.
  std::string text;
  /// On the canvas, cut to what masks let through.
  Rect rect;
};

/// The texts and input fields under `root` that are painted and not hidden behind an opaque
/// panel, back to front.
std::vector<SeenText> VisibleTexts(Node& root);

/// The part of the canvas in which the node shows; nothing when it is inactive, faded out or
/// scrolled out of view.
std::optional<Rect> VisibleRect(const Node& node);

/// A point at which a press lands on the node, on something inside it or on the control that it
/// is part of; nothing when the node is hidden or covered.
std::optional<Vec2> ReachablePoint(const Node& node);

/// The nodes under `root` with a pointer handler that the pointer can reach.
std::vector<Node*> ReachableControls(Node& root);

}  // namespace engine

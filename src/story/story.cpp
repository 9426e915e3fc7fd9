/*
 * Maps the names used by event points, plot markers and visitors to the functions that play them.
 * RunNode searches one constant table and calls the match, or moves the field-event queue on when
 * there is none, so that an unknown name cannot stall the game. NodeNames lists the same table, so
 * both agree on what exists.
 */
#include "story/story.h"

#include <algorithm>

#include "core/manage.h"
#include "story/nodes.h"

namespace story {
namespace {

struct NamedNode {
  std::string_view name;
  void (*run)();
};

// Several names may share a function: Plot7 runs Event9, Plot13 runs Event13, and Event30 runs
// BluestoneAmu. A name should appear once, as the search stops at the first match.
constexpr NamedNode kNodes[] = {
    {"Philip", Philip},
    {"KongYue", KongYue},
    {"AiLin", AiLin},
    {"Hasa", Hasa},
    {"Masses", Masses},
    {"Eiffel", Eiffel},
    {"Roland", Roland},
    {"Platis", Platis},
    {"BluestoneAmuEvent", BluestoneAmuEvent},
    {"Event0", Event0},
    {"Event1", Event1},
    {"Event2", Event2},
    {"Event3", Event3},
    {"Event4", Event4},
    {"Event5", Event5},
    {"Event6", Event6},
    {"Event7", Event7},
    {"Event8", Event8},
    {"Event9", Event9},
    {"Event10", Event10},
    {"Event11", Event11},
    {"Event12", Event12},
    {"Event13", Event13},
    {"Event14", Event14},
    {"Event15", Event15},
    {"Event16", Event16},
    {"Event17", Event17},
    {"Event18", Event18},
    {"Event19", Event19},
    {"Event20", Event20},
    {"Event21", Event21},
    {"Event22", Event22},
    {"Event23", Event23},
    {"Event24", Event24},
    {"Event25", Event25},
    {"Event26", Event26},
    {"Event27", Event27},
    {"Event28", Event28},
    {"Event29", Event29},
    {"Event30", BluestoneAmu},
    {"Plot0", Plot0},
    {"Plot1", Plot1},
    {"Plot2", Plot2},
    {"Plot3", Plot3},
    {"Plot4", Plot4},
    {"Plot5", Plot5},
    {"Plot6", Plot6},
    {"Plot7", Event9},
    {"Plot8", Plot8},
    {"Plot9", Plot9},
    {"Plot10", Plot10},
    {"Plot11", Plot11},
    {"Plot12", Plot12},
    {"Plot13", Event13},
    {"Plot14", Plot14},
};

}  // namespace

void RunNode(std::string_view name) {
  const auto node = std::ranges::find(kNodes, name, &NamedNode::name);
  node != std::end(kNodes) ? node->run() : core::FieldEventNext();
}

// The views point at string literals in the table and stay valid for the whole run.
std::vector<std::string_view> NodeNames() {
  std::vector<std::string_view> names;
  for (const NamedNode& node : kNodes) names.push_back(node.name);
  return names;
}

}  // namespace story

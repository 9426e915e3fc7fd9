#pragma once

// The story is a set of nodes, each reached by its name: "Event7" from an event point, "Plot3" from
// a plot marker, and a visitor's own name from the council hall.

#include <string_view>
#include <vector>

namespace story {

/// Starts a node. However it ends, the field-event queue goes on exactly once; for a name that no
/// node has, it does so at once.
void RunNode(std::string_view name);

std::vector<std::string_view> NodeNames();

}  // namespace story

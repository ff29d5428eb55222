#pragma once
// Which two drops a tap acts on, from each drop's distance between its edge and the tap: the
// nearest first, only those within reach, a tie keeping the drop met first. The game's tap
// and the automatic player's aim go by this one rule.
#include <span>
#include <utility>

// Indices into `edges` of the nearest and the next; -1 for none.
std::pair<int, int> NearestTwoByEdge(std::span<const float> edges, float reach);

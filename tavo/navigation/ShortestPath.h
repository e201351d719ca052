#pragma once
// The shortest-path search of the navigation engine over a weight matrix given as a function:
// weight(i, j) is the walking distance from point i to point j, or -1 when the way is not clear.
// Each node asks for its own row once, when it becomes the current node, so a lazy weight function
// computes only what the search reads.
//
// The rules (they decide which of several equally short paths is taken): distances start at
// infinity (0 at `from`), predecessors at kNoPredecessor; from the current node every node not yet
// done gets current + weight when that is smaller; the next current node is the not-done node with
// the smallest distance, the lowest index on ties; the search fails when none is reachable before
// `to` is done. The chain is read back from `to` through the predecessors, at most maxNodes
// entries, and returned in walking order (from first). Empty on failure.

#include <limits>
#include <vector>

namespace Tavo {

inline constexpr int kNoPredecessor = 100000;

template <class WeightFn>
std::vector<int> ShortestPath(int count, WeightFn&& weight, int from, int to, int maxNodes) {
    std::vector<int> chain;
    if (from < 0 || to < 0 || from >= count || to >= count || maxNodes <= 0)
        return chain;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    std::vector<float> distance(static_cast<std::size_t>(count), kInfinity);
    std::vector<int> predecessor(static_cast<std::size_t>(count), kNoPredecessor);
    std::vector<char> done(static_cast<std::size_t>(count), 0);
    distance[static_cast<std::size_t>(from)] = 0.0f;
    int current = from;
    while (current != to) {
        done[static_cast<std::size_t>(current)] = 1;
        const float base = distance[static_cast<std::size_t>(current)];
        int next = -1;
        float nextDistance = kInfinity;
        for (int j = 0; j < count; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            if (done[jj])
                continue;
            const float w = weight(current, j);
            if (w != -1.0f && base + w < distance[jj]) {
                distance[jj] = base + w;
                predecessor[jj] = current;
            }
            if (distance[jj] < nextDistance) {
                nextDistance = distance[jj];
                next = j;
            }
        }
        if (next < 0)
            return chain;
        current = next;
    }
    for (int node = to; node != kNoPredecessor && static_cast<int>(chain.size()) < maxNodes;
         node = predecessor[static_cast<std::size_t>(node)]) {
        chain.push_back(node);
        if (node == from)
            break;
    }
    return {chain.rbegin(), chain.rend()};
}

}  // namespace Tavo

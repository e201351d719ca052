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

// The search with rows: fillRow(i, row, done) writes the weights from i to every node not yet done
// (done[j] != 0) into row[0..count).
template <class RowFn>
std::vector<int> ShortestPathByRows(int count, RowFn&& fillRow, int from, int to, int maxNodes) {
    std::vector<int> chain;
    if (from < 0 || to < 0 || from >= count || to >= count || maxNodes <= 0)
        return chain;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const auto n = static_cast<std::size_t>(count);
    std::vector<float> distance(n, kInfinity);
    std::vector<int> predecessor(n, kNoPredecessor);
    std::vector<char> done(n, 0);
    std::vector<float> row(n, -1.0f);
    // The nodes not yet done, in any order (ties are broken by index explicitly).
    std::vector<int> open;
    open.reserve(n);
    for (int j = 0; j < count; ++j) {
        if (j != from)
            open.push_back(j);
    }
    distance[static_cast<std::size_t>(from)] = 0.0f;
    int current = from;
    while (current != to) {
        done[static_cast<std::size_t>(current)] = 1;
        fillRow(current, row.data(), done.data());
        const float base = distance[static_cast<std::size_t>(current)];
        int next = -1;
        std::size_t nextSlot = 0;
        float nextDistance = kInfinity;
        for (std::size_t slot = 0; slot < open.size(); ++slot) {
            const int j = open[slot];
            const auto jj = static_cast<std::size_t>(j);
            const float w = row[jj];
            if (w != -1.0f && base + w < distance[jj]) {
                distance[jj] = base + w;
                predecessor[jj] = current;
            }
            if (distance[jj] < nextDistance || (distance[jj] == nextDistance && next >= 0 && j < next)) {
                nextDistance = distance[jj];
                next = j;
                nextSlot = slot;
            }
        }
        if (next < 0)
            return chain;
        open[nextSlot] = open.back();
        open.pop_back();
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

// The same with a weight function; only the entries of nodes not yet done are asked for.
template <class WeightFn>
std::vector<int> ShortestPath(int count, WeightFn&& weight, int from, int to, int maxNodes) {
    return ShortestPathByRows(
        count,
        [&](int current, float* row, const char* done) {
            for (int j = 0; j < count; ++j)
                row[j] = done[j] ? -1.0f : weight(current, j);
        },
        from, to, maxNodes);
}

}  // namespace Tavo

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

#include <climits>
#include <limits>
#include <queue>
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

// The same search over a sparse row, with weights that may be left untested: visitRow(i, done,
// emit) calls emit(j, weight, untested) for the nodes j not yet done that i may reach (the others
// count as -1). An untested entry holds the weight the pair has when isClear(i, j), else -1; it is
// tested only once the search needs its answer: when the distance it would give is no longer than
// that of every other node not yet done. Relaxations are ordered as the plain search orders them
// (the smaller distance, then the earlier current node) and the next node is the nearest, the
// lowest index on ties, so the answer is the plain search's.
template <class RowFn, class ClearFn>
std::vector<int> ShortestPathTestingLazily(int count, RowFn&& visitRow, ClearFn&& isClear, int from, int to,
                                           int maxNodes) {
    std::vector<int> chain;
    if (from < 0 || to < 0 || from >= count || to >= count || maxNodes <= 0)
        return chain;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const auto n = static_cast<std::size_t>(count);
    std::vector<float> distance(n, kInfinity);
    std::vector<int> predecessor(n, kNoPredecessor);
    std::vector<int> predecessorTurn(n, INT_MAX);
    std::vector<char> done(n, 0);
    struct Pending {
        float value;
        int turn;
        int from;
        int to;
    };
    auto pendingLater = [](const Pending& a, const Pending& b) {
        return a.value > b.value || (a.value == b.value && a.turn > b.turn);
    };
    std::priority_queue<Pending, std::vector<Pending>, decltype(pendingLater)> pending(pendingLater);
    struct Open {
        float distance;
        int node;
    };
    auto openLater = [](const Open& a, const Open& b) {
        return a.distance > b.distance || (a.distance == b.distance && a.node > b.node);
    };
    std::priority_queue<Open, std::vector<Open>, decltype(openLater)> open(openLater);
    auto improves = [&](float value, int turn, std::size_t j) {
        return value < distance[j] || (value == distance[j] && turn < predecessorTurn[j]);
    };
    auto settle = [&](std::size_t j, float value, int by, int turn) {
        const bool nearer = value < distance[j];
        distance[j] = value;
        predecessor[j] = by;
        predecessorTurn[j] = turn;
        if (nearer)
            open.push({value, static_cast<int>(j)});
    };
    // The nearest open node (stale entries dropped); -1 when none.
    auto nearest = [&]() {
        while (!open.empty()) {
            const Open top = open.top();
            const auto j = static_cast<std::size_t>(top.node);
            if (!done[j] && top.distance == distance[j])
                return top.node;
            open.pop();
        }
        return -1;
    };
    distance[static_cast<std::size_t>(from)] = 0.0f;
    int current = from;
    int turn = 0;
    while (current != to) {
        const auto cc = static_cast<std::size_t>(current);
        done[cc] = 1;
        const float base = distance[cc];
        visitRow(current, static_cast<const char*>(done.data()), [&](int j, float weight, bool untested) {
            const auto jj = static_cast<std::size_t>(j);
            if (done[jj] || weight == -1.0f)
                return;
            const float value = base + weight;
            if (!improves(value, turn, jj))
                return;
            if (untested)
                pending.push({value, turn, current, j});
            else
                settle(jj, value, current, turn);
        });
        // Test every pair that could make some node at least as near as the nearest one.
        int next = nearest();
        while (!pending.empty() &&
               (next < 0 || pending.top().value <= distance[static_cast<std::size_t>(next)])) {
            const Pending candidate = pending.top();
            pending.pop();
            const auto j = static_cast<std::size_t>(candidate.to);
            if (done[j] || !improves(candidate.value, candidate.turn, j) ||
                !isClear(candidate.from, candidate.to))
                continue;
            settle(j, candidate.value, candidate.from, candidate.turn);
            next = nearest();
        }
        ++turn;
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

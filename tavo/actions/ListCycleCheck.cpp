/*
 * Turns each action list into a graph of where its Actions can lead and searches it for loops that
 * pass through no wait. CheckListCycles first runs CheckOneList on every list that has Actions:
 * ListGraphBuilder makes one CycleNode per Action, and StronglyConnected groups the instant ones
 * that reach each other. The graphs are kept, and StartsWithoutWaiting then reads them to join
 * whole lists into a second graph, which StronglyConnected groups again. The second pass needs all
 * graphs finished, because a start may lead to a list further down the input.
 */
#include "tavo/actions/ListCycleCheck.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionCheckMultiple.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/actionList/ActionComment.h"
#include "tavo/actions/library/actionList/ActionListControl.h"
#include "tavo/actions/library/actionList/ActionParallel.h"
#include "tavo/actions/library/actionList/ActionParamCheck.h"
#include "tavo/actions/library/actionList/ActionParamSet.h"
#include "tavo/actions/library/actionList/ActionRunActionList.h"
#include "tavo/actions/library/engine/ActionPlatformCheck.h"
#include "tavo/actions/library/engine/ActionSystemLock.h"
#include "tavo/actions/library/input/ActionInputActive.h"
#include "tavo/actions/library/variable/ActionRandomCheck.h"
#include "tavo/actions/library/variable/ActionVarCheck.h"
#include "tavo/actions/library/variable/ActionVarCopy.h"
#include "tavo/actions/library/variable/ActionVarPopup.h"
#include "tavo/actions/library/variable/ActionVarPreset.h"
#include "tavo/actions/library/variable/ActionVarSequence.h"
#include "tavo/actions/library/variable/ActionVarSet.h"

namespace Tavo {
namespace {

constexpr int kLeaves = -1;  // the list ends, or the next Action may wait

// Another list started without waiting, and the Action it starts from.
struct CycleStart {
    const void* target = nullptr;
    int entry = 0;
};

// What one Action contributes to the graph, at the same index as the Action. The default, which an
// empty slot keeps, is not instant and has no edges, so no loop passes through it.
struct CycleNode {
    bool instant = false;
    bool followsAllEnds = false;        // every end is taken, so none of them is a way out
    std::vector<int> next;              // Action indices, or kLeaves
    std::vector<CycleStart> starts;     // by an end: only once the Action has finished
    std::vector<CycleStart> runStarts;  // as the Action begins, even when it then waits
};

// Kinds whose Run() always finishes in the frame it starts (ActionList: Run only without waiting).
bool IsInstantKind(const Action& action) {
    if (const auto* run = dynamic_cast<const ActionRunActionList*>(&action))
        return !run->willWait;
    // A kind belongs here only if every path through its Run() ends in the same frame: one that
    // can wait would cause warnings about loops that do pause. Leaving a kind out costs at most a
    // missed warning. The casts accept derived classes too.
    return dynamic_cast<const ActionComment*>(&action) || dynamic_cast<const ActionParamSet*>(&action) ||
           dynamic_cast<const ActionParamCheck*>(&action) || dynamic_cast<const ActionVarSet*>(&action) ||
           dynamic_cast<const ActionVarCheck*>(&action) || dynamic_cast<const ActionVarCopy*>(&action) ||
           dynamic_cast<const ActionVarPreset*>(&action) || dynamic_cast<const ActionVarPopup*>(&action) ||
           dynamic_cast<const ActionVarSequence*>(&action) ||
           dynamic_cast<const ActionRandomCheck*>(&action) ||
           dynamic_cast<const ActionPlatformCheck*>(&action) ||
           dynamic_cast<const ActionSystemLock*>(&action) ||
           dynamic_cast<const ActionInputActive*>(&action) ||
           dynamic_cast<const ActionCheckActionList*>(&action) ||
           dynamic_cast<const ActionParallel*>(&action);
}

bool IsCheckKind(const Action& action) {
    return dynamic_cast<const ActionCheck*>(&action) || dynamic_cast<const ActionCheckMultiple*>(&action);
}

// The Action a branch arriving at i runs: disabled ones are passed over; past the end or an empty
// slot the branch ends.
int Arrive(const ActionSequence& actions, int i) {
    const int count = static_cast<int>(actions.size());
    // With Actions 0 to 3 where 1 and 2 are disabled, arriving at 1 gives 3; were 3 disabled as
    // well, i would reach 4 and the branch would end. So no edge leads to a disabled Action, and
    // its own node never joins a loop.
    while (i >= 0 && i < count && actions[static_cast<std::size_t>(i)] &&
           !actions[static_cast<std::size_t>(i)]->isEnabled)
        ++i;
    if (i < 0 || i >= count || !actions[static_cast<std::size_t>(i)])
        return kLeaves;
    return i;
}

class ListGraphBuilder {
public:
    // list.actions is dereferenced here and must not be null; CheckListCycles skips lists without
    // it. The builder keeps a reference to the list, which has to outlive it.
    explicit ListGraphBuilder(const CheckedList& list) : list_(list), actions_(*list.actions) {}

    std::vector<CycleNode> Build() {
        std::vector<CycleNode> nodes(actions_.size());
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            const Action* action = actions_[i].get();
            if (!action)
                continue;
            CycleNode& node = nodes[i];
            node.instant = IsInstantKind(*action);
            node.followsAllEnds = action->FollowsAllEnds();
            AddEnds(*action, static_cast<int>(i), node);
            if (const auto* run = dynamic_cast<const ActionRunActionList*>(action))
                AddRunStart(*run, node);
        }
        return nodes;
    }

private:
    // Translates one end into edges of the node. An end that stays in this list becomes an index
    // in next; one that starts another list goes to starts and also counts as leaving, since this
    // branch does not go on after it.
    void AddEnd(ResultAction result, int skip, const ActionListAsset* asset, const ActionList* cutscene,
                int i, bool isCheck, CycleNode& node) const {
        const int count = static_cast<int>(actions_.size());
        switch (result) {
            case ResultAction::Continue:
                node.next.push_back(Arrive(actions_, i + 1));
                break;
            case ResultAction::Stop:
                node.next.push_back(kLeaves);
                break;
            case ResultAction::Skip: {
                const int target = skip < 0 ? 0 : skip;
                // A check that jumps onto itself checks again after a pause.
                node.next.push_back(target >= count || (isCheck && target == i) ? kLeaves
                                                                                : Arrive(actions_, target));
                break;
            }
            case ResultAction::RunCutscene:
                // The asset takes precedence when both are linked. Even this list's own asset is
                // recorded as a start, so an asset that ends by running itself shows up in the
                // pass over whole lists, not as a loop among its Actions.
                if (asset) {
                    node.starts.push_back({asset, 0});
                    node.next.push_back(kLeaves);
                } else if (cutscene && cutscene == list_.list) {
                    // A scene list that runs itself goes back to its first enabled Action, so the
                    // edge stays inside the list and can close a loop there. A trigger time puts a
                    // wait before the restart, which breaks that loop.
                    node.next.push_back(list_.waitsBeforeStart ? kLeaves : Arrive(actions_, 0));
                } else {
                    if (cutscene)
                        node.starts.push_back({cutscene, 0});
                    node.next.push_back(kLeaves);
                }
                break;
        }
    }

    void AddEnd(const ActionEnd& end, int i, bool isCheck, CycleNode& node) const {
        AddEnd(end.resultAction, end.skipAction, end.linkedAsset.Get(), end.linkedCutscene.Get(), i, isCheck,
               node);
    }

    void AddEnds(const Action& action, int i, CycleNode& node) const {
        if (const auto* check = dynamic_cast<const ActionCheck*>(&action)) {
            // A fixed outcome drops the end that cannot be taken. Without this, a Variable: Set
            // and a check that its value always sends back to it would seem to have a way out.
            const std::optional<bool> fixed = FixedOutcome(action, i);
            if (!fixed || *fixed)
                AddEnd(check->resultActionTrue, check->skipActionTrue, check->linkedAssetTrue.Get(),
                       check->linkedCutsceneTrue.Get(), i, true, node);
            if (!fixed || !*fixed)
                AddEnd(check->resultActionFail, check->skipActionFail, check->linkedAssetFail.Get(),
                       check->linkedCutsceneFail.Get(), i, true, node);
        } else if (const auto* multiple = dynamic_cast<const ActionCheckMultiple*>(&action)) {
            for (const ActionEnd& end : multiple->endings)
                AddEnd(end, i, true, node);
        } else if (const auto* parallel = dynamic_cast<const ActionParallel*>(&action)) {
            for (const ActionEnd& end : parallel->endings)
                AddEnd(end, i, false, node);
        } else {
            AddEnd(action.endAction, action.skipAction, action.linkedAsset.Get(), action.linkedCutscene.Get(),
                   i, IsCheckKind(action), node);
        }
    }

    // The start comes as the Action begins; waiting for the started list only holds back what
    // follows it here.
    void AddRunStart(const ActionRunActionList& run, CycleNode& node) const {
        // A target or entry taken from a parameter is known only at run time, and a run that just
        // sets parameters starts nothing, so none of these is recorded.
        if (run.runMode == RunMode::SetParametersOnly || run.parameterID >= 0 || run.assetParameterID >= 0 ||
            run.jumpToActionParameterID >= 0)
            return;
        const int entry = run.runFromStart ? 0 : run.jumpToAction;
        if (run.listSource == ActionListSource::AssetFile) {
            // A run never acts on the list that contains it.
            if (const ActionListAsset* asset = run.invActionList.Get(); asset && asset != list_.asset)
                node.runStarts.push_back({asset, entry});
        } else if (const ActionList* target = run.actionList.Get(); target && target != list_.list) {
            node.runStarts.push_back({target, entry});
        }
    }

    // The outcome of a Variable: Check that only a Variable: Set of the same variable, with an
    // entered value, leads to; nullopt when it is not fixed.
    std::optional<bool> FixedOutcome(const Action& action, int i) const {
        const auto* check = dynamic_cast<const ActionVarCheck*>(&action);
        // A value that comes from a parameter or a component cannot be known here, and without the
        // type look-up it is unclear which of the entered values applies. Giving up makes AddEnds
        // keep both ends.
        if (!check || !variableTypes_ || check->getVarMethod != GetVarMethod::EnteredValue ||
            check->parameterID >= 0 || check->checkParameterID >= 0 ||
            check->location == VariableLocation::Component)
            return std::nullopt;
        const ActionVarSet* set = OnlyPredecessorSet(i);
        if (!set || set->location != check->location || set->variableID != check->variableID ||
            set->parameterID >= 0 || set->setParameterID >= 0 ||
            set->setVarMethod != SetVarMethod::SetValue ||
            set->setVarMethodIntBool != SetVarMethodIntBool::EnteredHere)
            return std::nullopt;
        const std::optional<VariableType> type = variableTypes_(check->location, check->variableID);
        if (type == VariableType::Integer)
            return CompareInts(set->intValue, check->intCondition, check->intValue);
        if (type == VariableType::Boolean) {
            // Set to true and checked for EqualTo false, equal is false, so the outcome is false
            // and AddEnds keeps only the fail end. With the other condition the same values give
            // true, and only the true end stays.
            const bool equal = set->boolValue == check->boolValue;
            return check->boolCondition == BoolCondition::EqualTo ? equal : !equal;
        }
        return std::nullopt;
    }

    // The Variable: Set that is the only Action whose end leads to i; nullptr when there is none or
    // several Actions lead there.
    const ActionVarSet* OnlyPredecessorSet(int i) const {
        // Counts every Action that leads to i, plain kinds first and then the branching ones.
        // found is null for a plain Action that is not a Set, and a later one overwrites an
        // earlier, so it means something only when the count is exactly 1. With a Set at 0 and a
        // comment at 5 both leading to 1, the count is 2 and the answer is null.
        const ActionVarSet* found = nullptr;
        int predecessors = 0;
        for (std::size_t p = 0; p < actions_.size(); ++p) {
            const Action* candidate = actions_[p].get();
            if (!candidate || dynamic_cast<const ActionCheck*>(candidate) ||
                dynamic_cast<const ActionCheckMultiple*>(candidate) ||
                dynamic_cast<const ActionParallel*>(candidate))
                continue;
            CycleNode probe;
            AddEnd(candidate->endAction, candidate->skipAction, candidate->linkedAsset.Get(),
                   candidate->linkedCutscene.Get(), static_cast<int>(p), false, probe);
            if (std::find(probe.next.begin(), probe.next.end(), i) == probe.next.end())
                continue;
            ++predecessors;
            found = dynamic_cast<const ActionVarSet*>(candidate);
        }
        // Checks leading here count too: any of them makes the value unknown.
        for (std::size_t p = 0; p < actions_.size(); ++p) {
            const Action* candidate = actions_[p].get();
            if (candidate &&
                (dynamic_cast<const ActionCheck*>(candidate) ||
                 dynamic_cast<const ActionCheckMultiple*>(candidate) ||
                 dynamic_cast<const ActionParallel*>(candidate)) &&
                LeadsTo(*candidate, static_cast<int>(p), i))
                ++predecessors;
        }
        return predecessors == 1 ? found : nullptr;
    }

    // Takes both ends of a check as possible. Going through AddEnds instead would reach
    // FixedOutcome, OnlyPredecessorSet and then LeadsTo again; since OnlyPredecessorSet also
    // visits i itself, even a single variable check could come back to itself for ever.
    bool LeadsTo(const Action& action, int p, int i) const {
        CycleNode probe;
        // Without folding, so that this never recurses.
        if (const auto* check = dynamic_cast<const ActionCheck*>(&action)) {
            AddEnd(check->resultActionTrue, check->skipActionTrue, check->linkedAssetTrue.Get(),
                   check->linkedCutsceneTrue.Get(), p, true, probe);
            AddEnd(check->resultActionFail, check->skipActionFail, check->linkedAssetFail.Get(),
                   check->linkedCutsceneFail.Get(), p, true, probe);
        } else if (const auto* multiple = dynamic_cast<const ActionCheckMultiple*>(&action)) {
            for (const ActionEnd& end : multiple->endings)
                AddEnd(end, p, true, probe);
        } else if (const auto* parallel = dynamic_cast<const ActionParallel*>(&action)) {
            for (const ActionEnd& end : parallel->endings)
                AddEnd(end, p, false, probe);
        }
        return std::find(probe.next.begin(), probe.next.end(), i) != probe.next.end();
    }

public:
    // Has to be assigned before Build(), which reads it through FixedOutcome. Left empty, no
    // outcome is fixed and both ends of each check stay in the graph.
    VariableTypeLookup variableTypes_;

private:
    const CheckedList& list_;
    const ActionSequence& actions_;
};

// Strongly connected groups of a graph given by its successors (Tarjan), each in index order.
std::vector<std::vector<int>> StronglyConnected(const std::vector<std::vector<int>>& successors) {
    // order is a node's visiting number, -1 while unvisited; low is the smallest number it is
    // known to reach among nodes still on the stack. A node whose low equals its order closes a
    // group. With edges 0 to 1, 1 to 2 and 2 to 1, node 2 gets low 1 from node 1, so 1 closes the
    // group {1, 2} and 0 then closes {0}.
    const int count = static_cast<int>(successors.size());
    std::vector<int> order(static_cast<std::size_t>(count), -1), low(static_cast<std::size_t>(count), 0);
    std::vector<bool> onStack(static_cast<std::size_t>(count), false);
    std::vector<int> stack;
    std::vector<std::vector<int>> groups;
    int counter = 0;
    // Iterative, so that long lists cannot exhaust the stack: (node, next successor position).
    for (int root = 0; root < count; ++root) {
        if (order[static_cast<std::size_t>(root)] >= 0)
            continue;
        std::vector<std::pair<int, std::size_t>> work = {{root, 0}};
        while (!work.empty()) {
            // These names refer into work. The emplace_back below can move its storage, so the
            // position is advanced before that call and the loop starts over after it without
            // touching them again.
            auto& [node, position] = work.back();
            const auto n = static_cast<std::size_t>(node);
            if (position == 0 && order[n] < 0) {
                order[n] = low[n] = counter++;
                stack.push_back(node);
                onStack[n] = true;
            }
            if (position < successors[n].size()) {
                const int next = successors[n][position++];
                const auto m = static_cast<std::size_t>(next);
                if (order[m] < 0) {
                    work.emplace_back(next, 0);
                } else if (onStack[m]) {
                    // Only for nodes still on the stack: a visited node that has left it belongs
                    // to a closed group, and taking its number could keep this node from closing
                    // its own.
                    low[n] = std::min(low[n], order[m]);
                }
                continue;
            }
            if (low[n] == order[n]) {
                std::vector<int> group;
                int member = -1;
                do {
                    member = stack.back();
                    stack.pop_back();
                    onStack[static_cast<std::size_t>(member)] = false;
                    group.push_back(member);
                } while (member != node);
                std::sort(group.begin(), group.end());
                groups.push_back(std::move(group));
            }
            const int finished = node;
            work.pop_back();
            if (!work.empty()) {
                const auto parent = static_cast<std::size_t>(work.back().first);
                // If the finished node has just closed its own group this changes nothing, since
                // its low is then its own number, which is higher than the parent's.
                low[parent] = std::min(low[parent], low[static_cast<std::size_t>(finished)]);
            }
        }
    }
    return groups;
}

// StronglyConnected also returns a node that is in no loop, as a group of one; such a group is a
// cycle only if the node has an edge to itself.
bool IsCycle(const std::vector<int>& group, const std::vector<std::vector<int>>& successors) {
    if (group.size() > 1)
        return true;
    const auto& own = successors[static_cast<std::size_t>(group.front())];
    return std::find(own.begin(), own.end(), group.front()) != own.end();
}

std::string ActionText(const ActionSequence& actions, int i) {
    return std::to_string(i) + " (" + actions[static_cast<std::size_t>(i)]->CategoryAndTitle() + ")";
}

std::string PointerOf(const CheckedList& list, int i) {
    return list.asset ? "/actions/" + std::to_string(i) : std::string();
}

void CheckOneList(const CheckedList& list, const VariableTypeLookup& variableTypes,
                  Engine::ContentErrors& warnings, std::vector<CycleNode>& nodes) {
    ListGraphBuilder builder(list);
    builder.variableTypes_ = variableTypes;
    nodes = builder.Build();
    std::vector<std::vector<int>> successors(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].instant)
            continue;
        // Only edges between instant Actions are kept, so a loop through an Action that may wait
        // is cut here. The dropped edges remain in nodes[i].next, where the way-out test below
        // still sees them.
        for (const int next : nodes[i].next) {
            if (next != kLeaves && nodes[static_cast<std::size_t>(next)].instant)
                successors[i].push_back(next);
        }
    }
    for (const std::vector<int>& group : StronglyConnected(successors)) {
        if (!nodes[static_cast<std::size_t>(group.front())].instant || !IsCycle(group, successors))
            continue;
        const std::set<int> members(group.begin(), group.end());
        // One end that leaves the group clears all of it, as the loop is then not certain. In the
        // group {1, 2} where 2 is a check leading to 1 or 3, the 3 is no member and nothing is
        // reported; with both ends leading to 1, the group is reported.
        bool wayOut = false;
        for (const int member : group) {
            const CycleNode& node = nodes[static_cast<std::size_t>(member)];
            if (node.followsAllEnds)
                continue;  // a branch that leaves does not stop the one that loops
            for (const int next : node.next)
                wayOut = wayOut || next == kLeaves || !members.contains(next);
        }
        if (wayOut)
            continue;
        std::string which;
        for (std::size_t k = 0; k < group.size(); ++k)
            which += (k == 0                  ? ""
                      : k + 1 == group.size() ? " and "
                                              : ", ") +
                     ActionText(*list.actions, group[k]);
        const std::string lead = group.size() == 1 ? "Action " + which + " leads only to itself"
                                                   : "Actions " + which + " lead only to each other";
        warnings.AddWarning(
            list.file, PointerOf(list, group.front()),
            "the list '" + list.name + "' can only loop without waiting: " + lead +
                ", with no wait and no end that leaves, so the game would stop at that frame");
    }
}

// The Actions a branch starting at `entry` reaches without waiting, and the lists they start.
std::vector<CycleStart> StartsWithoutWaiting(const CheckedList& list, const std::vector<CycleNode>& nodes,
                                             int entry) {
    std::vector<CycleStart> starts;
    // The trigger time is counted for a start at the first Action; a start at a later entry is
    // followed as if there were no wait.
    if (list.waitsBeforeStart && entry == 0)
        return starts;
    std::vector<bool> seen(nodes.size(), false);
    std::vector<int> pending;
    if (const int first = Arrive(*list.actions, entry); first != kLeaves)
        pending.push_back(first);
    while (!pending.empty()) {
        const auto i = static_cast<std::size_t>(pending.back());
        pending.pop_back();
        if (seen[i])
            continue;
        seen[i] = true;
        // runStarts count even for an Action that then waits, whereas starts and next come after
        // it has finished and are followed only when it is instant.
        starts.insert(starts.end(), nodes[i].runStarts.begin(), nodes[i].runStarts.end());
        if (!nodes[i].instant)
            continue;
        starts.insert(starts.end(), nodes[i].starts.begin(), nodes[i].starts.end());
        for (const int next : nodes[i].next) {
            if (next != kLeaves)
                pending.push_back(next);
        }
    }
    return starts;
}

}  // namespace

void CheckListCycles(const std::vector<CheckedList>& lists, const VariableTypeLookup& variableTypes,
                     Engine::ContentErrors& warnings) {
    std::map<const void*, std::size_t> byTarget;
    std::vector<std::vector<CycleNode>> graphs(lists.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (!lists[i].actions)
            continue;
        byTarget[lists[i].asset ? static_cast<const void*>(lists[i].asset) : lists[i].list] = i;
        CheckOneList(lists[i], variableTypes, warnings, graphs[i]);
    }

    // The lists as (list, entry) pairs joined by starts that come without a wait.
    std::map<std::pair<std::size_t, int>, int> ids;
    // ids, keys and successors grow together in idOf: the id of a pair is its index in the other
    // two. One list entered at 0 and at 4 gives two nodes, because the Actions reached, and so the
    // lists started, can differ.
    std::vector<std::pair<std::size_t, int>> keys;
    std::vector<std::vector<int>> successors;
    const auto idOf = [&](std::size_t list, int entry) {
        const auto [it, added] = ids.emplace(std::make_pair(list, entry), static_cast<int>(keys.size()));
        if (added) {
            keys.emplace_back(list, entry);
            successors.emplace_back();
        }
        return it->second;
    };
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].actions)
            idOf(i, 0);
    }
    // keys grows while this loop walks it, so newly found pairs are followed too. The loop ends
    // because the entries come from the finite set of starts in the graphs.
    for (std::size_t done = 0; done < keys.size(); ++done) {
        const auto [list, entry] = keys[done];
        for (const CycleStart& start : StartsWithoutWaiting(lists[list], graphs[list], entry)) {
            const auto target = byTarget.find(start.target);
            if (target == byTarget.end())
                continue;
            // idOf has to run before successors[done] is indexed, as it can move that vector's
            // storage.
            const int next = idOf(target->second, start.entry);
            successors[done].push_back(next);
        }
    }
    // Here a possible way round is enough: unlike in CheckOneList, ends that leave do not clear
    // the group.
    for (const std::vector<int>& group : StronglyConnected(successors)) {
        if (!IsCycle(group, successors))
            continue;
        std::vector<std::string> names;
        for (const int member : group) {
            const std::string& name = lists[keys[static_cast<std::size_t>(member)].first].name;
            // A list can be in the group with several entries but is named once, so a group of two
            // nodes can still read as one list that starts itself.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        std::string which;
        for (std::size_t k = 0; k < names.size(); ++k)
            which += (k == 0 ? "'" : k + 1 == names.size() ? "' and '" : "', '") + names[k];
        which += "'";
        const CheckedList& first = lists[keys[static_cast<std::size_t>(group.front())].first];
        const std::string what = names.size() == 1 ? "the list " + which + " starts itself"
                                                   : "the lists " + which + " start each other";
        warnings.AddWarning(
            first.file, "",
            what + " in a cycle with no wait on the way, so the game would stop at that frame");
    }
}

}  // namespace Tavo

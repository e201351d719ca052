/*
 * Implements the catalogue's quest record: choosing a free ID, giving a new objective its two
 * starting states, looking states up by ID, and fetching title and description in a given
 * language. States are found by their ID, not by their position in the list, so the two may
 * differ.
 */
#include "tavo/objectives/Objective.h"

#include <algorithm>

#include "tavo/objectives/TranslatedLine.h"

namespace Tavo {

int LowestUnusedID(std::span<const int> idsInUse) {
    std::vector<int> sorted(idsInUse.begin(), idsInUse.end());
    std::sort(sorted.begin(), sorted.end());
    int candidate = 0;
    for (int id : sorted) {
        // Duplicates and negative IDs fall below the candidate and are passed over: 0, 1, 1, 3
        // raises it to 2, and the 3 then ends the search.
        if (id == candidate)
            ++candidate;
        else if (id > candidate)
            break;
    }
    return candidate;
}

Objective::Objective(std::span<const int> idsInUse) : ID(LowestUnusedID(idsInUse)) {
    // State 0 is also where an ObjectiveInstance begins when no starting state is given.
    states.emplace_back(0, "Started", ObjectiveStateType::Active);
    states.emplace_back(1, "Completed", ObjectiveStateType::Complete);
}

const std::string& Objective::Title() {
    if (title.empty())
        title = "(Untitled)";
    return title;
}

std::string Objective::GetTitle(int languageNumber) {
    // Goes through Title(), which may store the placeholder, so this method cannot be const.
    return TranslatedLine(Title(), titleLineID, languageNumber);
}

std::string Objective::GetDescription(int languageNumber) const {
    return TranslatedLine(description, descriptionLineID, languageNumber);
}

ObjectiveState* Objective::GetState(int stateID) {
    auto found = std::find_if(states.begin(), states.end(),
                              [stateID](const ObjectiveState& state) { return state.ID == stateID; });
    // Points into the states vector, so adding or removing states can invalidate it.
    return found != states.end() ? &*found : nullptr;
}

const ObjectiveState* Objective::GetState(int stateID) const {
    // Casting const away is harmless here because the lookup changes nothing.
    return const_cast<Objective*>(this)->GetState(stateID);
}

int Objective::GetStateIndex(int stateID) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].ID == stateID)
            return static_cast<int>(i);
    }
    return -1;
}

void Objective::VisitFields(Engine::FieldVisitor& v) {
    // Names such as "title" and "states" are the keys content records use, so renaming one here
    // would break the match.
    v.Field("ID", ID);
    v.Field("title", title);
    v.Field("titleLineID", titleLineID);
    v.Field("description", description);
    v.Field("descriptionLineID", descriptionLineID);
    v.Field("perPlayer", perPlayer);
    v.Field("texture", texture);
    v.Field("states", states);
    v.Field("lockStateWhenComplete", lockStateWhenComplete);
    v.Field("lockStateWhenFail", lockStateWhenFail);
}

}  // namespace Tavo

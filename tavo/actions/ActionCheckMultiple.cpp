/*
 * Maps a socket number to the end stored at that position in endings and resolves it through
 * GenerateActionEnd. numSockets is brought in line when the endings are replaced or loaded.
 */
#include "tavo/actions/ActionCheckMultiple.h"

#include "tavo/actions/ListKinds.h"

namespace Tavo {

ActionEnd ActionCheckMultiple::ProcessResult(int i, const ActionSequence& actions) const {
    // The bound is the size of endings, not numSockets, which starts at 2 while endings is still
    // empty. With three endings, -1 and 3 both stop the list.
    if (i < 0 || i >= static_cast<int>(endings.size())) {
        LogWarning("Attempting to follow socket " + std::to_string(i) + ", but it doesn't exist! (" +
                   CategoryAndTitle() + ")");
        return GenerateStopActionEnd();
    }
    const ActionEnd& ending = endings[static_cast<std::size_t>(i)];
    return GenerateActionEnd(ending.resultAction, ending.linkedAsset.Get(), ending.linkedCutscene.Get(),
                             ending.skipAction, ending.skipActionActual, actions);
}

void ActionCheckMultiple::SetOutputs(const std::vector<ActionEnd>& ends) {
    endings = ends;
    numSockets = static_cast<int>(endings.size());
}

void ActionCheckMultiple::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("endings", endings);
}

void ActionCheckMultiple::OnAfterLoad() {
    // Only raises the count: one ending read leaves 2 sockets, four make it 4. SetOutputs, in
    // contrast, can also lower it.
    if (static_cast<int>(endings.size()) > numSockets)
        numSockets = static_cast<int>(endings.size());
}

}  // namespace Tavo

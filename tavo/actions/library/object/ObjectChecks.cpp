/*
 * Answers three yes/no questions about an object: whether it is visible, whether it is present and
 * whether its tag matches. AssignValues resolves the target to a handle and CheckCondition gives
 * the answer from it. The visibility and tag checks also override End, to warn and stop when the
 * question makes no sense, and otherwise pass on to ActionCheck::End. The presence check has no
 * such override, because a missing object is a proper "false" there.
 */
#include "tavo/actions/library/object/ObjectChecks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/display/SpriteFader.h"
#include "tavo/kernel/Resources.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::CheckVisState>::Names() {
    static constexpr EnumName names[] = {{0, "InScene"}, {1, "InCamera"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::TagCheckMethod>::Names() {
    static constexpr EnumName names[] = {{0, "Equals"}, {1, "StartsWith"}, {2, "EndsWith"}, {3, "Contains"}};
    return names;
}
}  // namespace Engine

namespace Tavo {
namespace {

// Splits on ';' and drops empty pieces, so "Lamp;;Light;" gives "Lamp" and "Light", and an empty
// text gives an empty list. Spaces are kept: "Lamp; Light" yields " Light" as its second piece.
std::vector<std::string> SplitTagList(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // After a trailing ';' start equals size(), which substr accepts; the piece is then empty and
    // is dropped, and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = text.find(';', start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            pieces.push_back(std::move(piece));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

// Comparison is case-sensitive. With "Lamp" wanted, the tag "LampPost" fails Equals but passes
// StartsWith and Contains. SplitTagList never hands over an empty piece, which matters because an
// empty string would match every tag in the three partial methods.
bool TagMatches(const std::string& tag, const std::string& wanted, TagCheckMethod method) {
    switch (method) {
        case TagCheckMethod::Equals:
            return tag == wanted;
        case TagCheckMethod::StartsWith:
            return tag.starts_with(wanted);
        case TagCheckMethod::EndsWith:
            return tag.ends_with(wanted);
        case TagCheckMethod::Contains:
            return tag.find(wanted) != std::string::npos;
    }
    // Reached only when method holds a value outside the enum.
    return false;
}

}  // namespace

// --- ActionVisibleCheck --------------------------------------------------------------------------

ActionVisibleCheck::ActionVisibleCheck() {
    category = ActionCategory::Object;
    title = "Check visibility";
    description = "Checks the visibility of a GameObject.";
}

void ActionVisibleCheck::AssignValues(ParameterList* parameters) {
    runtimeObject_ = target.Resolve(parameters);
}

// The missing object and missing renderer are handled here because CheckCondition can only return
// false for them, which would read as "not visible".
ActionEnd ActionVisibleCheck::End(const ActionSequence& actions) {
    Engine::SceneObject* object = runtimeObject_.Get();
    if (!object) {
        LogWarning("Cannot check visibility - no object set!");
        return GenerateStopActionEnd();
    }
    if (!object->GetComponent<Engine::Renderer>()) {
        LogWarning("Cannot check visibility of " + object->GetName() + " as it has no renderer component");
        return GenerateStopActionEnd();
    }
    return ActionCheck::End(actions);
}

bool ActionVisibleCheck::CheckCondition() {
    Engine::SceneObject* object = runtimeObject_.Get();
    const Engine::Renderer* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer)
        return false;
    // A sprite faded to alpha 0 counts as hidden in both modes, even while its renderer is still
    // enabled.
    if (const SpriteFader* fader = object->GetComponent<SpriteFader>(); fader && fader->GetAlpha() <= 0.0f)
        return false;
    if (checkVisState == CheckVisState::InCamera)
        return renderer->IsVisible();
    // Both tests are needed, since a renderer can be enabled on an object that is inactive itself
    // or through a parent.
    return renderer->IsEnabled() && object->IsActiveInHierarchy();
}

void ActionVisibleCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    target.VisitFields(v, "obToAffect", "constantID", "parameterID");
    v.Field("checkVisState", checkVisState);
}

// --- ActionObjectCheck ---------------------------------------------------------------------------

ActionObjectCheck::ActionObjectCheck() {
    category = ActionCategory::Object;
    title = "Check presence";
    description = "Checks if a particular GameObject is present within the scene, and is active.";
}

void ActionObjectCheck::AssignValues(ParameterList* parameters) {
    runtimeObject_ = target.Resolve(parameters);
}

bool ActionObjectCheck::CheckCondition() {
    const Engine::SceneObject* object = runtimeObject_.Get();
    // An object whose destruction has been requested already counts as absent, even if the handle
    // still reaches it.
    return object && !object->IsDestroyRequested() && object->IsActiveInHierarchy();
}

void ActionObjectCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    target.VisitFields(v, "gameObject", "constantID", "parameterID");
}

// --- ActionTagCheck ------------------------------------------------------------------------------

ActionTagCheck::ActionTagCheck() {
    category = ActionCategory::Object;
    title = "Check tag";
    description = "This action checks which tag has been assigned to a given GameObject.";
}

void ActionTagCheck::AssignValues(ParameterList* parameters) {
    runtimeObject_ = target.Resolve(parameters);
}

ActionEnd ActionTagCheck::End(const ActionSequence& actions) {
    if (!runtimeObject_.Get()) {
        LogWarning("Cannot check tag - no object set!");
        return GenerateStopActionEnd();
    }
    // Only Equals expects whole tag names; in the other methods a piece such as "Lam" is a
    // fragment that no project need define. The warning does not stop the check, and without a
    // store it is left out.
    if (const Engine::ContentStore* store = ResourceStore();
        store && tagCheckMethod == TagCheckMethod::Equals) {
        for (const std::string& wanted : SplitTagList(tags)) {
            if (wanted != "Untagged" && !store->GetProject().HasTag(wanted))
                LogWarning("No '" + wanted + "' tag exists - please define one in the Tags Manager.");
        }
    }
    return ActionCheck::End(actions);
}

bool ActionTagCheck::CheckCondition() {
    const Engine::SceneObject* object = runtimeObject_.Get();
    if (!object)
        return false;
    // One matching piece is enough: for "Lamp;Light" with Equals, an object tagged "Light" fails
    // the first piece and passes the second. An empty list gives false.
    for (const std::string& wanted : SplitTagList(tags)) {
        if (TagMatches(object->GetTag(), wanted, tagCheckMethod))
            return true;
    }
    return false;
}

void ActionTagCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    target.VisitFields(v, "obToCheck", "obToCheckConstantID", "obToCheckParameterID");
    v.Field("tags", tags);
    v.Field("tagCheckMethod", tagCheckMethod);
}

}  // namespace Tavo

/*
 * Reads named buttons and axes from a JSON section and works out their state each frame from an
 * InputState. Load checks the section, reports problems to ContentErrors with a JSON pointer to
 * the spot, and keeps the entries it can use. Add stores each one in definitions_ and its position
 * in index_, which the name lookups go through. Update must run once per frame, after that frame's
 * events have been applied to the InputState, because edges compare the new state with the one
 * stored by the previous Update. The Find functions return empty for an unknown name, while the
 * Get functions warn and return a zero value.
 */
#include "engine/input/NamedInputs.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/serial/Json.h"

namespace Engine {

namespace {

// RFC 6901: "~" and "/" inside a key are escaped.
std::string PointerTo(std::string_view base, std::string_view key) {
    // With base "/inputs" and key "a/b" the result is "/inputs/a~1b"; unescaped, the slash would
    // read as a further level. Going character by character keeps the "~" of an inserted escape
    // from being escaped again.
    std::string result(base);
    result += '/';
    for (const char c : key) {
        if (c == '~') {
            result += "~0";
        } else if (c == '/') {
            result += "~1";
        } else {
            result += c;
        }
    }
    return result;
}

std::string PointerTo(std::string_view base, std::size_t index) {
    return std::string(base) + "/" + std::to_string(index);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Appends what a binding name stands for; false when the name is unknown.
bool AppendBinding(std::string_view name, std::vector<InputBinding>& out) {
    // Needs one name per mouse button, because the loop below indexes it up to kMouseButtonCount.
    static constexpr std::string_view kMouse[] = {"mouse0", "mouse1", "mouse2"};
    for (int button = 0; button < kMouseButtonCount; ++button) {
        if (name == kMouse[button]) {
            // Key::Space only fills the field: the key is not read when isMouseButton is true.
            out.push_back({true, Key::Space, button});
            return true;
        }
    }
    struct EitherSide {
        std::string_view name;
        Key left;
        Key right;
    };
    static constexpr EitherSide kEitherSide[] = {{"shift", Key::LeftShift, Key::RightShift},
                                                 {"ctrl", Key::LeftCtrl, Key::RightCtrl},
                                                 {"alt", Key::LeftAlt, Key::RightAlt}};
    // These names stand for two keys. "shift" appends both shift keys as separate bindings, so
    // either one holds the input.
    for (const EitherSide& pair : kEitherSide) {
        if (name == pair.name) {
            out.push_back({false, pair.left, 0});
            out.push_back({false, pair.right, 0});
            return true;
        }
    }
    if (const std::optional<Key> key = KeyFromName(name)) {
        out.push_back({false, *key, 0});
        return true;
    }
    return false;
}

bool BindingHeld(const InputBinding& binding, const InputState& state) {
    return binding.isMouseButton ? state.GetMouseButton(binding.mouseButton) : state.GetKey(binding.key);
}

}  // namespace

// Carries the file name and error list through one load. It holds a view and a reference, so it
// must not outlive the Load call that made it.
struct NamedInputs::Loading {
    std::string_view file;
    ContentErrors& errors;

    void Error(const std::string& pointer, const std::string& message) const {
        errors.Add(std::string(file), pointer, message);
    }

    // Unknown or malformed entries are reported and skipped; false when the list itself is not a list.
    bool ReadBindings(const Json& list, const std::string& pointer, std::vector<InputBinding>& out) const {
        if (!list.is_array()) {
            Error(pointer, "expected a list of bindings, e.g. [\"space\", \"mouse0\"]");
            return false;
        }
        // A bad entry does not fail the list: ["space", "bogus"] yields one binding, one error and
        // a result of true.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string itemPointer = PointerTo(pointer, i);
            if (!list[i].is_string()) {
                Error(itemPointer, "expected a binding name (a string)");
            } else if (const auto& name = list[i].get_ref<const std::string&>(); !AppendBinding(name, out)) {
                Error(itemPointer,
                      "unknown key name " + Quoted(name) +
                          "; expected a key such as \"space\", \"a\", \"1\", \"f1\", \"left\", or "
                          "\"mouse0\", \"mouse1\", \"mouse2\"");
            }
        }
        return true;
    }
};

// Errors do not stop the load. The result holds whatever was usable, so the caller has to look at
// errors to learn whether something was dropped.
NamedInputs NamedInputs::Load(const Json& section, std::string_view file, std::string_view pointer,
                              ContentErrors& errors) {
    NamedInputs result;
    Loading loading{file, errors};
    const std::string base(pointer);
    // A null section means that no inputs are defined, which is not an error.
    if (section.is_null()) {
        return result;
    }
    if (!section.is_object()) {
        loading.Error(base, "expected an object with \"buttons\" and \"axes\"");
        return result;
    }
    // This pass only reports stray keys; the known ones are still loaded below.
    for (const auto& [key, value] : section.items()) {
        if (key != "buttons" && key != "axes") {
            loading.Error(PointerTo(base, key),
                          "unknown key " + Quoted(key) + "; expected \"buttons\" or \"axes\"");
        }
    }
    // Buttons must load before axes, because LoadAxes finds name clashes by looking up what has
    // already been added.
    if (const auto buttons = section.find("buttons"); buttons != section.end()) {
        result.LoadButtons(*buttons, PointerTo(base, "buttons"), loading);
    }
    if (const auto axes = section.find("axes"); axes != section.end()) {
        result.LoadAxes(*axes, PointerTo(base, "axes"), loading);
    }
    return result;
}

void NamedInputs::LoadButtons(const Json& buttons, const std::string& pointer, Loading& loading) {
    if (!buttons.is_object()) {
        loading.Error(pointer, "expected an object of button names to lists of bindings");
        return;
    }
    for (const auto& [name, bindings] : buttons.items()) {
        const std::string itemPointer = PointerTo(pointer, name);
        if (name.empty()) {
            loading.Error(itemPointer, "an input needs a name");
            continue;
        }
        Definition button;
        button.name = name;
        // An empty list is accepted and gives a button that is known by name but never pressed.
        // Only a value that is not a list drops the button.
        if (loading.ReadBindings(bindings, itemPointer, button.positive)) {
            Add(std::move(button));
        }
    }
}

void NamedInputs::LoadAxes(const Json& axes, const std::string& pointer, Loading& loading) {
    if (!axes.is_object()) {
        loading.Error(pointer, "expected an object of axis names to axis definitions");
        return;
    }
    for (const auto& [name, fields] : axes.items()) {
        const std::string itemPointer = PointerTo(pointer, name);
        if (name.empty()) {
            loading.Error(itemPointer, "an input needs a name");
            continue;
        }
        // Keys within one JSON object are unique, so a name found here can only have come from the
        // buttons. The button is kept and the axis skipped.
        if (HasInput(name)) {
            loading.Error(itemPointer, Quoted(name) + " is already defined as a button");
            continue;
        }
        if (!fields.is_object()) {
            loading.Error(itemPointer,
                          "expected an axis definition such as {\"negative\": [\"left\"], \"positive\": "
                          "[\"right\"]} or {\"source\": \"wheel\"}");
            continue;
        }
        Definition axis;
        axis.name = name;
        axis.isAxis = true;
        bool fieldsValid = true;
        for (const auto& [field, value] : fields.items()) {
            // The &= operator does not short-circuit, so each field is loaded and reports its own
            // error even after an earlier one has failed.
            fieldsValid &= LoadAxisField(axis, field, value, PointerTo(itemPointer, field), loading);
        }
        // Tests whether the fields are present, not what they hold: "negative": [] also counts as
        // having bindings.
        const bool hasBindings = fields.contains("negative") || fields.contains("positive");
        // After a bad field the checks below would only repeat the same problem.
        if (fieldsValid && axis.source == AxisSource::Keys && !hasBindings) {
            loading.Error(itemPointer, "a key axis needs \"negative\" or \"positive\" bindings");
        } else if (fieldsValid && axis.source != AxisSource::Keys && hasBindings) {
            loading.Error(itemPointer, "an axis with a \"source\" other than \"keys\" takes no bindings");
            axis.negative.clear();
            axis.positive.clear();
        }
        // The axis is added even after errors, with the fields that loaded and defaults for the
        // rest, so lookups by its name still succeed.
        Add(std::move(axis));
    }
}

// Returns false when the field was unusable, leaving that setting at its default. Single bad names
// inside a binding list are reported but still count as success.
bool NamedInputs::LoadAxisField(Definition& axis, const std::string& field, const Json& value,
                                const std::string& pointer, Loading& loading) {
    if (field == "negative" || field == "positive") {
        return loading.ReadBindings(value, pointer, field == "negative" ? axis.negative : axis.positive);
    }
    if (field == "source") {
        static constexpr std::pair<std::string_view, AxisSource> kSources[] = {
            {"keys", AxisSource::Keys},
            {"wheel", AxisSource::Wheel},
            {"mouseX", AxisSource::MouseX},
            {"mouseY", AxisSource::MouseY}};
        for (const auto& [name, source] : kSources) {
            if (value.is_string() && value.get_ref<const std::string&>() == name) {
                axis.source = source;
                return true;
            }
        }
        loading.Error(pointer, "expected \"keys\", \"wheel\", \"mouseX\" or \"mouseY\"");
        return false;
    }
    if (field == "sensitivity" || field == "gravity") {
        const bool isSensitivity = field == "sensitivity";
        // The type test comes first, so the conversion runs only on numbers. Sensitivity must be
        // above 0 or a key axis could never leave rest; gravity may be 0, which leaves the value
        // where it was when the keys are released.
        const bool valid =
            value.is_number() && (isSensitivity ? value.get<float>() > 0 : value.get<float>() >= 0);
        if (!valid) {
            loading.Error(pointer, isSensitivity ? "expected a number above 0 (units per second)"
                                                 : "expected a number of at least 0 (units per second)");
            return false;
        }
        (isSensitivity ? axis.sensitivity : axis.gravity) = value.get<float>();
        return true;
    }
    if (field == "snap") {
        if (!value.is_boolean()) {
            loading.Error(pointer, "expected true or false");
            return false;
        }
        axis.snap = value.get<bool>();
        return true;
    }
    loading.Error(pointer, "unknown field " + Quoted(field) +
                               "; expected \"negative\", \"positive\", \"source\", \"sensitivity\", "
                               "\"gravity\" or \"snap\"");
    return false;
}

// The size before the push is the position the new definition will get, and the name has to be
// read before the definition is moved away. Storing positions rather than pointers keeps index_
// valid when the vector grows.
void NamedInputs::Add(Definition definition) {
    index_.emplace(definition.name, definitions_.size());
    definitions_.push_back(std::move(definition));
}

void NamedInputs::Update(const InputState& state, float unscaledDeltaSeconds) {
    // A negative delta would turn the steps towards the target into steps away from it.
    const float dt = std::max(unscaledDeltaSeconds, 0.0f);
    for (Definition& input : definitions_) {
        if (input.isAxis) {
            UpdateAxis(input, state, dt);
        } else {
            UpdateButton(input, state);
        }
    }
}

// Combines the bindings into one button, so its edges differ from those of the single keys.
void NamedInputs::UpdateButton(Definition& button, const InputState& state) {
    bool anyHeld = false;
    bool anyDown = false;
    bool anyUp = false;
    for (const InputBinding& binding : button.positive) {
        anyHeld |= BindingHeld(binding, state);
        anyDown |= binding.isMouseButton ? state.GetMouseButtonDown(binding.mouseButton)
                                         : state.GetKeyDown(binding.key);
        anyUp |=
            binding.isMouseButton ? state.GetMouseButtonUp(binding.mouseButton) : state.GetKeyUp(binding.key);
    }
    // With several bindings the button goes down when one goes down while none was held, and up when
    // one goes up and none stays held; a press and release within one frame gives both.
    button.down = anyDown && !button.held;
    // Releasing one binding and pressing another in the same frame gives neither edge: the button
    // was held before, which rules out down, and is held now, which rules out up.
    button.up = anyUp && !anyHeld;
    // Must come after down is computed, which needs the held state from the previous Update.
    button.held = anyHeld;
    button.raw = button.value = anyHeld ? 1.0f : 0.0f;
}

void NamedInputs::UpdateAxis(Definition& axis, const InputState& state, float dt) {
    const auto anyHeld = [&state](const std::vector<InputBinding>& bindings) {
        return std::any_of(bindings.begin(), bindings.end(),
                           [&state](const InputBinding& binding) { return BindingHeld(binding, state); });
    };
    switch (axis.source) {
        case AxisSource::Keys:
            // Opposite sides cancel out: with both held raw is 0, and the value falls back at the
            // gravity rate as if nothing were pressed.
            axis.raw = (anyHeld(axis.positive) ? 1.0f : 0.0f) - (anyHeld(axis.negative) ? 1.0f : 0.0f);
            if (axis.raw != 0) {
                // A negative product means the value still leans away from the pressed side. With
                // value 0.8, raw -1 and a step of 0.3, snap restarts from 0 and gives -0.3;
                // without it the value only drops to 0.5.
                if (axis.snap && axis.value * axis.raw < 0) {
                    axis.value = 0;
                }
                axis.value = MathUtil::MoveTowards(axis.value, axis.raw, axis.sensitivity * dt);
            } else {
                axis.value = MathUtil::MoveTowards(axis.value, 0.0f, axis.gravity * dt);
            }
            break;
        // Wheel and mouse axes copy this frame's movement directly, so sensitivity, gravity, snap
        // and dt have no effect on them and the value is not limited to the range -1 to 1.
        case AxisSource::Wheel:
            axis.raw = axis.value = state.WheelDelta().y;
            break;
        case AxisSource::MouseX:
            axis.raw = axis.value = state.MouseDelta().x;
            break;
        case AxisSource::MouseY:
            axis.raw = axis.value = state.MouseDelta().y;
            break;
    }
    // Axis edges come from raw, not from the smoothed value. Going straight from -1 to 1 between
    // two updates gives no edge, and a key pressed and released within one frame goes unnoticed,
    // unlike on a button.
    const bool held = axis.raw != 0;
    axis.down = held && !axis.held;
    axis.up = !held && axis.held;
    axis.held = held;
}

// The pointer refers into definitions_, so it is valid only until another definition is added.
const NamedInputs::Definition* NamedInputs::Find(std::string_view name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &definitions_[found->second];
}

bool NamedInputs::HasInput(std::string_view name) const {
    return Find(name) != nullptr;
}

// Names come in the order they were added, so buttons precede axes.
std::vector<std::string> NamedInputs::Names() const {
    std::vector<std::string> names;
    names.reserve(definitions_.size());
    for (const Definition& definition : definitions_) {
        names.push_back(definition.name);
    }
    return names;
}

// Buttons and axes share one set of names, so this also answers for an axis, which counts as held
// while its raw value is not 0.
std::optional<bool> NamedInputs::FindButton(std::string_view name) const {
    const Definition* input = Find(name);
    return input ? std::optional<bool>(input->held) : std::nullopt;
}

std::optional<bool> NamedInputs::FindButtonDown(std::string_view name) const {
    const Definition* input = Find(name);
    return input ? std::optional<bool>(input->down) : std::nullopt;
}

std::optional<bool> NamedInputs::FindButtonUp(std::string_view name) const {
    const Definition* input = Find(name);
    return input ? std::optional<bool>(input->up) : std::nullopt;
}

// For a button this gives 1 or 0; for a key axis it is the smoothed value, while FindAxisRaw gives
// the unsmoothed one.
std::optional<float> NamedInputs::FindAxis(std::string_view name) const {
    const Definition* input = Find(name);
    return input ? std::optional<float>(input->value) : std::nullopt;
}

std::optional<float> NamedInputs::FindAxisRaw(std::string_view name) const {
    const Definition* input = Find(name);
    return input ? std::optional<float>(input->raw) : std::nullopt;
}

// Remembers each reported name in warned_, so a lookup repeated every frame logs one warning
// rather than flooding the log.
void NamedInputs::WarnMissing(std::string_view name) const {
    if (warned_.find(name) == warned_.end()) {
        warned_.emplace(name);
        Log::Warning("Input " + Quoted(name) +
                     " is not defined in the project's inputs; it reads as not pressed");
    }
}

template <class T>
T NamedInputs::ValueOrWarn(std::optional<T> value, std::string_view name) const {
    if (!value) {
        WarnMissing(name);
    }
    // T{} is false for buttons and 0 for axes, so an undefined input behaves like one at rest.
    return value.value_or(T{});
}

bool NamedInputs::GetButton(std::string_view name) const {
    return ValueOrWarn(FindButton(name), name);
}
bool NamedInputs::GetButtonDown(std::string_view name) const {
    return ValueOrWarn(FindButtonDown(name), name);
}
bool NamedInputs::GetButtonUp(std::string_view name) const {
    return ValueOrWarn(FindButtonUp(name), name);
}
float NamedInputs::GetAxis(std::string_view name) const {
    return ValueOrWarn(FindAxis(name), name);
}
float NamedInputs::GetAxisRaw(std::string_view name) const {
    return ValueOrWarn(FindAxisRaw(name), name);
}

}  // namespace Engine

#pragma once
// Named buttons and axes defined in data (the "inputs" section of project.json), read by name.
//
// Data form:
//   {"buttons": {"SkipSpeech": ["space", "return", "mouse0"], "EndCutscene": ["escape"]},
//    "axes": {"Horizontal": {"negative": ["left", "a"], "positive": ["right", "d"],
//                            "sensitivity": 3, "gravity": 3, "snap": true},
//             "Mouse ScrollWheel": {"source": "wheel"}}}
// Bindings are key names (see KeyName), "mouse0" / "mouse1" / "mouse2", or "shift" / "ctrl" / "alt"
// for either side. An axis has the source "keys" (default: negative and positive bindings), "wheel"
// (vertical wheel steps this frame), "mouseX" or "mouseY" (pointer movement this frame, pixels).
// Button and axis names share one namespace.
//
// Any name can be read either way: a button read as an axis is 1 while held and 0 otherwise; an axis
// read as a button is held while its raw value is not 0.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/input/InputState.h"
#include "engine/serial/JsonFwd.h"

namespace Engine {

// One thing a named input listens to: a key, or a mouse button (0 left, 1 right, 2 middle).
struct InputBinding {
    bool isMouseButton = false;
    Key key = Key::Space;
    int mouseButton = 0;
};

class NamedInputs {
public:
    // Reads the definitions; every problem is added to errors naming file and the JSON pointer
    // (pointer is where the section sits in its file, e.g. "/inputs"). A bad binding or field is
    // skipped and the input keeps the rest; an input whose whole value has the wrong form is left
    // out. A null section defines nothing.
    static NamedInputs Load(const Json& section, std::string_view file, std::string_view pointer,
                            ContentErrors& errors);

    // Recomputes every input from this frame's snapshot; call once per frame after the frame's
    // events were applied. unscaledDeltaSeconds drives axis smoothing (real time, not game time).
    void Update(const InputState& state, float unscaledDeltaSeconds);

    bool HasInput(std::string_view name) const;
    std::vector<std::string> Names() const;  // in definition order

    // Empty when the name is not defined; otherwise the value as of the last Update.
    std::optional<bool> FindButton(std::string_view name) const;      // held
    std::optional<bool> FindButtonDown(std::string_view name) const;  // went down this frame
    std::optional<bool> FindButtonUp(std::string_view name) const;    // went up this frame
    std::optional<float> FindAxis(std::string_view name) const;       // smoothed, [-1, 1] for key axes
    std::optional<float> FindAxisRaw(std::string_view name) const;    // -1, 0, 1 for key axes

    // Convenience forms: an undefined name reads as not pressed / 0 and logs one warning naming
    // it, the first time that name is asked for.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

private:
    enum class AxisSource { Keys, Wheel, MouseX, MouseY };
    struct Definition {
        std::string name;
        bool isAxis = false;
        std::vector<InputBinding> positive;  // a button's bindings
        std::vector<InputBinding> negative;
        AxisSource source = AxisSource::Keys;
        float sensitivity = 3;
        float gravity = 3;
        bool snap = false;

        bool held = false;
        bool down = false;
        bool up = false;
        float raw = 0;
        float value = 0;
    };

    struct Loading;
    void LoadButtons(const Json& buttons, const std::string& pointer, Loading& loading);
    void LoadAxes(const Json& axes, const std::string& pointer, Loading& loading);
    bool LoadAxisField(Definition& axis, const std::string& field, const Json& value,
                       const std::string& pointer, Loading& loading);
    void Add(Definition definition);
    static void UpdateButton(Definition& button, const InputState& state);
    static void UpdateAxis(Definition& axis, const InputState& state, float dt);
    const Definition* Find(std::string_view name) const;
    void WarnMissing(std::string_view name) const;
    template <class T>
    T ValueOrWarn(std::optional<T> value, std::string_view name) const;

    std::vector<Definition> definitions_;
    std::map<std::string, std::size_t, std::less<>> index_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine

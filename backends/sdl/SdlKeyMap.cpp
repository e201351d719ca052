/*
 * Translates SDL key codes to engine keys, using arithmetic for the runs of letters, digits and
 * function keys and a table search for the rest.
 */
#include "backends/sdl/SdlKeyMap.h"

#include <SDL.h>

namespace Engine {

namespace {

// Keys whose SDL codes do not run in the same order as the engine's keys.
struct NamedKey {
    SDL_Keycode code;
    Key key;
};

// Several codes may share one engine key: Return and keypad Enter both give Key::Return, so the
// engine can't tell them apart.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_KP_0, Key::Keypad0},        {SDLK_KP_1, Key::Keypad1},    {SDLK_KP_2, Key::Keypad2},
    {SDLK_KP_3, Key::Keypad3},        {SDLK_KP_4, Key::Keypad4},    {SDLK_KP_5, Key::Keypad5},
    {SDLK_KP_6, Key::Keypad6},        {SDLK_KP_7, Key::Keypad7},    {SDLK_KP_8, Key::Keypad8},
    {SDLK_KP_9, Key::Keypad9},        {SDLK_UP, Key::Up},           {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},     {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},         {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},   {SDLK_LCTRL, Key::LeftCtrl},  {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_LALT, Key::LeftAlt},        {SDLK_RALT, Key::RightAlt},
};

// Works only while the engine keys of a run are consecutive and ascending in the Key enum.
// Inserting a key inside such a run would shift those after it.
Key Offset(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

}  // namespace

// SDL's letter codes are the lower-case characters. For SDLK_c the distance from SDLK_a is 2,
// which gives the key two places after Key::A.
std::optional<Key> KeyFromSdlKeycode(std::int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return Offset(Key::A, keycode - SDLK_a);
    }
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return Offset(Key::Digit0, keycode - SDLK_0);
    }
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
        return Offset(Key::F1, keycode - SDLK_F1);
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.code == keycode) {
            return named.key;
        }
    }
    return std::nullopt;
}

}  // namespace Engine

#pragma once
// What the kernel calls on the speech subsystem (tavo/speech).

namespace Tavo {

// Dialog: the living speech lines of the scene.
class IDialog {
public:
    virtual ~IDialog() = default;
    virtual void _Update() = 0;
    virtual void _LateUpdate() = 0;
};

}  // namespace Tavo

#pragma once
// What the kernel calls on the variables subsystem (tavo/variables).

namespace Tavo {

class ILocalVariables {
public:
    virtual ~ILocalVariables() = default;
    virtual void OnInitGameEngine() = 0;
};

}  // namespace Tavo

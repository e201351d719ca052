#pragma once
// What character evasion asks of a registered character: whether it is walking a path now.
// Characters that do not implement it count as standing still.

namespace Tavo {

class INavigationAgent {
public:
    virtual ~INavigationAgent() = default;
    virtual bool IsMovingAlongPath() const = 0;
};

}  // namespace Tavo

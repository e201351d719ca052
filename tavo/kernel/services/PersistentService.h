#pragma once
// What the kernel calls on every game-wide service when the persistent engine object is set up
// (StateHandler::Initialise calls them in a fixed order).

namespace Tavo {

class IPersistentService {
public:
    virtual ~IPersistentService() = default;
    virtual void OnInitPersistentEngine() = 0;
};

}  // namespace Tavo

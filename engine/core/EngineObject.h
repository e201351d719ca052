#pragma once
// The base of everything a Handle can refer to: scene objects, components and loaded assets.
// Each instance gets a unique run-time instance number and a slot in the object table; the slot's
// generation changes when the instance is destroyed, so handles to it read as empty afterwards.

#include <cstdint>
#include <string>

namespace Engine {

using InstanceId = std::int64_t;

class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Unique for the whole run, never reused; starts at 1.
    InstanceId GetInstanceId() const { return instanceId_; }

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t SlotGeneration() const { return generation_; }

private:
    InstanceId instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

// The table of live engine objects. A slot holds a pointer while its object lives; destruction
// bumps the slot's generation before the slot is reused.
class ObjectTable {
public:
    // Returns the live object in the slot if the generation still matches, else nullptr.
    static EngineObject* Resolve(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();
};

}  // namespace Engine

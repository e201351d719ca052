#include "engine/core/EngineObject.h"

#include <cassert>
#include <vector>

namespace Engine {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero handle never resolves
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
    InstanceId nextInstanceId = 1;
};

// Function-local so objects created during static initialisation find the table ready.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

EngineObject::EngineObject() {
    Table& table = TheTable();
    instanceId_ = table.nextInstanceId++;
    if (table.freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    } else {
        slot_ = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    Slot& slot = table.slots[slot_];
    if (slot.generation == 0)
        slot.generation = 1;  // a fresh slot; 0 means "never set" in a handle
    slot.object = this;
    generation_ = slot.generation;
    ++table.live;
}

EngineObject::~EngineObject() {
    Table& table = TheTable();
    Slot& slot = table.slots[slot_];
    assert(slot.object == this);
    slot.object = nullptr;
    // Bump now, not on reuse, so handles read as empty from this moment on.
    if (++slot.generation == 0)
        slot.generation = 1;
    table.freeSlots.push_back(slot_);
    --table.live;
}

EngineObject* ObjectTable::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const Table& table = TheTable();
    if (slot >= table.slots.size())
        return nullptr;
    const Slot& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

std::size_t ObjectTable::LiveCount() {
    return TheTable().live;
}

}  // namespace Engine

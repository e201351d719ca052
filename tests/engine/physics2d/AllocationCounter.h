#pragma once
// Counts calls of the global operator new made while an AllocationCounter lives (one at a time).

namespace Engine::Testing {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long Count() const;
};

}  // namespace Engine::Testing

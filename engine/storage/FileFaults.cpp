/*
 * Keeps one process-wide injected fault: a ScopedFileFault saves the fault in force and installs
 * its own, then its destructor puts the saved one back, so nested scopes must end in reverse order
 * of creation.
 */
#include "engine/storage/FileFaults.h"

namespace Engine {
namespace {

struct ActiveFault {
    bool active = false;
    FileStep step = FileStep::Open;
    int error = 0;
};

ActiveFault& Current() {
    static ActiveFault fault;
    return fault;
}

}  // namespace

ScopedFileFault::ScopedFileFault(FileStep step, int errorNumber)
    : hadPrevious_(Current().active), previousStep_(Current().step), previousError_(Current().error) {
    Current() = ActiveFault{true, step, errorNumber};
}

ScopedFileFault::~ScopedFileFault() {
    Current() = ActiveFault{hadPrevious_, previousStep_, previousError_};
}

int InjectedFileFault(FileStep step) {
    const ActiveFault& fault = Current();
    return fault.active && fault.step == step ? fault.error : 0;
}

}  // namespace Engine

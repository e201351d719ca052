/*
 * Sets the titles and descriptions of three blank custom Actions, and gives the multiple-output
 * check its starting number of endings.
 */
#include "tavo/actions/library/custom/ActionTemplates.h"

namespace Tavo {

ActionTemplate::ActionTemplate() {
    title = "Template";
    description = "A starting point for a custom Action.";
}

ActionCheckTemplate::ActionCheckTemplate() {
    title = "Check template";
    description = "A starting point for a custom check.";
}

ActionCheckMultipleTemplate::ActionCheckMultipleTemplate() {
    title = "Check multiple template";
    description = "A starting point for a custom check with several outputs.";
    // Two endings to start with; End() in the header picks index 0, so at least one must remain.
    endings.resize(2);
}

}  // namespace Tavo

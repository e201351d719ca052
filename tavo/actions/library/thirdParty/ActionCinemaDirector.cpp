/*
 * Sets only the category, title and description; running, skipping and fields are left to the base
 * Action.
 */
#include "tavo/actions/library/thirdParty/ActionCinemaDirector.h"

namespace Tavo {

ActionCinemaDirector::ActionCinemaDirector() {
    category = ActionCategory::ThirdParty;
    title = "Cinema Director";
    description =
        "Runs a cutscene of the outside cutscene package; it is not present in this build, so nothing "
        "happens.";
}

}  // namespace Tavo

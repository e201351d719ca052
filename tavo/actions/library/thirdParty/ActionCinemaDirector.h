#pragma once
// ActionCinemaDirector ("ThirdParty: Cinema Director"): the integration point for an outside cutscene
// package that is not present in this build, so it does nothing and finishes at once.
//
//     {"type": "ActionCinemaDirector"}

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionCinemaDirector final : public Action {
public:
    ActionCinemaDirector();
};

}  // namespace Tavo

#pragma once
// RememberAnimator: remembers the Animator on its object. Record AnimatorData: controllerID (the
// animator has no separate controller asset, so it stays ""), parameterData (every parameter's
// value followed by "|": booleans "0"/"1", triggers "0"), layerWeightData (the weights of layers 1
// and up, each followed by "|"), stateData (per layer the state's full-path hash + "," + its
// normalised time, followed by "|"; during a cross-fade the state faded to; a time above 1 becomes
// its fraction for looping states and 1 otherwise). A piece that does not read is skipped with a
// warning naming the text.
//     {"type": "RememberAnimator", "constantID": 26}

#include "tavo/levelstorage/Remember.h"

namespace Tavo {

class RememberAnimator final : public Remember {
public:
    bool saveController = false;
    bool loadedData = false;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

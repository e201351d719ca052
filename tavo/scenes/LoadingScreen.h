#pragma once
// The loading scene's content.
//
// LoadingScreen: a marker with no fields on the loading scene's content.
// LoadingProgress: shows the scene changer's loading progress while the loading scene is open:
// the Text on its object reads `label` + the percentage + "%", and the optional `bar` (an object
// with a RectTransform) fills from the left as anchorMax.x follows the progress.
//     {"type": "LoadingProgress", "label": "読み込み中… ", "bar": "Canvas/Bar/Fill"}

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Tavo {

class LoadingScreen final : public Engine::Component {};

class LoadingProgress final : public Engine::Component {
public:
    std::string label;
    Engine::Handle<Engine::SceneObject> bar;

    LoadingProgress();
    void Start() override;
    void Update() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int shownPercent_ = -1;
};

}  // namespace Tavo

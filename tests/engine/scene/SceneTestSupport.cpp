/*
 * Backs the scene tests with probe types, their registration, a temporary content folder and short
 * error strings. VisitFields ties members to the names used in JSON, and registration makes the
 * types known by name, so it has to happen before content is loaded.
 */
#include "tests/engine/scene/SceneTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/core/CoreTypes.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"

namespace Engine::Testing {

void ProbeAsset::VisitFields(FieldVisitor& v) {
    v.Field("number", number);
    v.Field("next", next);
}

void Probe::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("number", number);
    v.Field("label", label);
    v.Field("other", other);
    v.Field("peer", peer);
    v.Field("config", config);
}

void Probe::OnAfterLoad() {
    if (const Probe* target = peer.Get())
        peerSeenAfterLoad = target->label;
}

void RegisterSceneTestTypes() {
    TypeRegistry& registry = TypeRegistry::Global();
    // Probe is registered last, so finding it means the whole list is done. The registry is global
    // and each fixture setup calls this.
    if (registry.Find<Probe>())
        return;
    RegisterEngineCoreTypes(registry);
    RegisterEngineSceneTypes(registry);
    RegisterLifecycleRecorderTypes(registry);
    registry.Register<ProbeAsset>("ProbeAsset", TypeKind::Asset).Base<Asset>();
    registry.Register<FakeTexture>("FakeTexture", TypeKind::Asset).Base<Asset>();
    registry.Register<Probe>("Probe", TypeKind::Component).Base<Component>();
}

TempContent::TempContent() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, and the counter separates
    // folders within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("tavo_scene_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
}

TempContent::~TempContent() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(root_, ec);
}

void TempContent::Write(const std::string& relative, const std::string& text) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> ErrorKeys(const ContentErrors& errors, const std::filesystem::path& root) {
    std::vector<std::string> keys;
    const std::string prefix = root.generic_string() + "/";
    for (const ContentError& error : errors.All()) {
        std::string file = error.file;
        // A match at position 0 means the file lies under root. Other names stay unchanged.
        if (file.rfind(prefix, 0) == 0)
            file = file.substr(prefix.size());
        keys.push_back(file + "|" + error.pointer);
    }
    return keys;
}

}  // namespace Engine::Testing

#pragma once
// Shared pieces of the engine/scene tests: probe types with every kind of reference, a content
// folder written into a temporary directory, and a fixture with a fresh world.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/reflect/ContentErrors.h"
#include "tests/engine/core/LifecycleRecorder.h"

namespace Engine::Testing {

class ProbeAsset final : public Asset {
public:
    int number = 0;
    AssetRef<ProbeAsset> next;
    bool afterLoad = false;

    void VisitFields(FieldVisitor& v) override;
    void OnAfterLoad() override { afterLoad = true; }
};

// A component with one reference of each kind.
class Probe final : public Component {
public:
    int number = 0;
    std::string label;
    Handle<SceneObject> other;
    Handle<Probe> peer;
    AssetRef<ProbeAsset> config;
    std::string peerSeenAfterLoad;  // the peer's label as OnAfterLoad saw it

    void VisitFields(FieldVisitor& v) override;
    void OnAfterLoad() override;
};

// A raw-file asset made by a test loader.
class FakeTexture final : public Asset {
public:
    std::filesystem::path file;
    std::filesystem::path sidecar;
};

// Registers the core and scene types and the test types in the global registry (once).
void RegisterSceneTestTypes();

// A content folder in a fresh temporary directory, removed at the end.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& Path() const { return root_; }
    // Writes `text` to Path() / relative, making the folders.
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path root_;
};

// The errors as "file-suffix|pointer" pairs, the file taken relative to `root`.
std::vector<std::string> ErrorKeys(const ContentErrors& errors, const std::filesystem::path& root);

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTestTypes();
        world.Reset();
        LifecycleRecorder::Events().clear();
    }
    void TearDown() override { world.Reset(); }

    // One frame's component passes, then the deferred destroys, as the frame driver runs them.
    void RunFrame() {
        world.RunPendingStarts();
        world.RunFixedUpdate();
        world.RunUpdate();
        world.RunLateUpdate();
        world.RunImmediateDraw();
        world.FlushDestroys();
    }

    World& world = World::Instance();
};

}  // namespace Engine::Testing

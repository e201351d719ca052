/*
 * Owns the engine runtime behind the headless tests: opening content throws the current runtime
 * away and builds a new one, and scenes and frames then run on that one.
 */
#include "tests/tavo/support/FrameworkFixture.h"

#include <filesystem>

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/ContentStore.h"
#include "tavo/TavoTypes.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace TavoTest {

namespace {

std::filesystem::path FixturesFolder() {
    return std::filesystem::path(TAVO_SOURCE_DIR) / "tests" / "fixtures";
}

}  // namespace

FrameworkFixture::FrameworkFixture() {
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Tavo::RegisterTavoTypes(Engine::TypeRegistry::Global());
    ResetFramework();
    runtime_ = std::make_unique<Engine::Runtime>();
}

FrameworkFixture::~FrameworkFixture() {
    // Destroyed by hand, since a member would otherwise outlive this body and so go only after the
    // reset.
    runtime_.reset();
    ResetFramework();
}

void FrameworkFixture::ResetFramework() {
    Tavo::KickStarter::ResetRegistry();
    Tavo::EventManager::ClearAllSubscribers();
    Tavo::TavoDebug::SetActionDescriber({});
}

bool FrameworkFixture::OpenContent(const std::string& folder) {
    // Same order as in the destructor: the old runtime goes before the reset. Pointers into its
    // world are dead from here on.
    runtime_.reset();
    ResetFramework();
    runtime_ = std::make_unique<Engine::Runtime>();
    if (!runtime_->OpenContent(FixturesFolder() / folder))
        return false;
    // Tied to this runtime's content store, so each successful open installs it again.
    Tavo::InstallConstantIdResolver(*runtime_->Content());
    return true;
}

bool FrameworkFixture::OpenScene(const std::string& name) {
    return runtime_->OpenScene(name);
}

void FrameworkFixture::RunFrames(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i)
        runtime_->RunFrame(frameTime);
}

}  // namespace TavoTest

#pragma once
// The camera tests' fixture: the kernel test game's Start scene, whose MainCamera object gets an
// engine Camera, plus helpers that place two-dimensional game cameras and targets.

#include <string>

#include "engine/core/SceneObject.h"
#include "tavo/camera/GameCamera2D.h"
#include "tavo/camera/MainCamera.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

class CameraFixture : public FrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Tavo::MainCamera& Main() { return *main_; }
    // An orthographic GameCamera2D at (x, y, -10) that does not follow (both axes locked), with a
    // constant ID when `constantID` is not 0.
    Tavo::GameCamera2D& MakeCamera(const std::string& name, float x, float y = 0.0f, int constantID = 0);
    Engine::SceneObject& MakeTarget(const std::string& name, float x, float y = 0.0f);
    float MainX() const;
    // One frame of `seconds` (default 0.1).
    void Step(double seconds = 0.1) { RunFrames(1, seconds); }

private:
    Tavo::MainCamera* main_ = nullptr;
};

}  // namespace TavoTest

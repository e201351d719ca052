/*
 * Gives each test an empty scene in the shared World singleton and a physics service of its own.
 * SetUp makes that service current before a test places anything, since colliders join whichever
 * service is current when they are enabled. The helpers return raw pointers that the caller must
 * not delete; objects are removed through the world.
 */
#pragma once
// A fresh world with its own current Physics2D, and helpers to place colliders.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace Engine::Testing {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Reset();
        Physics2D::SetCurrent(&physics);
        scene = world.CreateScene("Physics");
    }
    void TearDown() override {
        // The world is emptied while the physics member is still alive and current, so colliders
        // go before their service does.
        world.Reset();
        Physics2D::SetCurrent(nullptr);
    }

    SceneObject* Place(const std::string& name, const Vector3& position, int layer = 0) {
        SceneObject* object = world.CreateObject(name, scene);
        object->GetTransform().SetPosition(position);
        object->SetLayer(layer);
        return object;
    }
    BoxCollider2D* Box(const std::string& name, const Vector3& position, Vector2 size = {1, 1},
                       int layer = 0) {
        auto* box = Place(name, position, layer)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    CircleCollider2D* Circle(const std::string& name, const Vector3& position, float radius, int layer = 0) {
        auto* circle = Place(name, position, layer)->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        return circle;
    }

    World& world = World::Instance();
    Physics2D physics;
    Scene* scene = nullptr;
};

}  // namespace Engine::Testing

#pragma once
// Whether content that uses the framework can start it: the "References" resource must load and
// name all eight managers. Both programs ask this, so the checker refuses what the player would.

#include <string>
#include <vector>

namespace Engine {
class ContentStore;
class World;
}  // namespace Engine

namespace App {

// True when the content uses the framework: it has a "References" resource, or some object of the
// world (active or not) carries the framework's start-up component.
bool UsesFramework(const Engine::ContentStore& store, const Engine::World& world);

// What keeps the managers from loading; empty when "References" loads and names every manager.
std::vector<std::string> ManagerProblems(Engine::ContentStore& store);

}  // namespace App

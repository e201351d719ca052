#pragma once
// What `tavo-content check` asks of the menus: every menu and element of the menu manager that
// names something missing. Reported, each with the manager's file and the JSON pointer:
// - a UiTemplate menu whose canvas template does not exist;
// - a UiInScene menu whose canvas ID no object of any scene carries;
// - an element (or inventory-box slot) of a scene-canvas menu whose bound constant ID is not
//   below that canvas;
// - a button that cross-fades to a menu that does not exist, or scrolls an element its menu lacks.
// Asset references (action lists, sprites) are checked by the content loader itself.

namespace Engine {
class ContentErrors;
class ContentStore;
class World;
}  // namespace Engine

namespace Tavo {

void CheckMenuContent(Engine::ContentStore& store, Engine::World& built, Engine::ContentErrors& errors);

}  // namespace Tavo

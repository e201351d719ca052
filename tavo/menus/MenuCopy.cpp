// Copies a menu's authored fields through its field declaration (the one description of a menu),
// binding asset references to the resources already loaded.
#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/log/Log.h"
#include "engine/scene/ContentStore.h"
#include "engine/serial/Json.h"
#include "tavo/kernel/Resources.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

namespace {

// Receives the references met while the copy is read. Object references are ignored, so only asset
// names are resolved.
class MenuCopyAssetBinder final : public Engine::ReferenceSink {
public:
    void OnObjectReference(const std::string& pointer, const Engine::Json& value,
                           const Engine::ObjectReferenceSlot& slot) override {
        (void)pointer;
        (void)value;
        (void)slot;
    }
    void OnAssetReference(const std::string& pointer, const std::string& name,
                          Engine::AssetRefBase& ref) override {
        (void)pointer;
        Engine::ContentStore* store = ResourceStore();
        // With no store or an empty name the reference is left as it was.
        if (!store || name.empty())
            return;
        // Bind serves as the test of whether a candidate fits this reference, and a candidate that
        // passes is bound on the spot. Binding the returned asset again makes sure the reference
        // ends on the one the store chose.
        if (Engine::Asset* asset = store->LoadMatching(
                name, [&ref](Engine::Asset& candidate) { return ref.Bind(&candidate); }, {}, false)) {
            ref.Bind(asset);
        }
    }
};

}  // namespace

// Writes the menu to JSON and reads that into a new Menu, so only declared fields travel. For a
// base element, the scroll offset, parent menu and bound object are not declared, and the copy
// starts with their defaults.
std::unique_ptr<Menu> Menu::CopyAuthored() const {
    auto copy = std::make_unique<Menu>();
    Engine::JsonFieldWriter writer;
    // Writing only reads the menu.
    const Engine::Json json = writer.Write(const_cast<Menu&>(*this));
    Engine::ContentErrors errors;
    MenuCopyAssetBinder binder;
    Engine::JsonFieldReader reader("menu '" + title + "'", errors, &binder);
    reader.Read(json, "", *copy);
    // In the base element, OnAfterLoad takes the isVisible value just read as the default
    // visibility, which otherwise starts out as true.
    for (auto& element : copy->elements) {
        if (element)
            element->OnAfterLoad();
    }
    return copy;
}

}  // namespace Tavo

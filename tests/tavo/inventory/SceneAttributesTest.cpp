// Scene attributes: the lookup by ID, the values and definitions authored in scene and settings JSON,
// and broken attribute lists reported with their file and JSON pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/reflect/ObjectCloner.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/SceneManager.h"
#include "tavo/inventory/InvVar.h"
#include "tavo/inventory/InvVarList.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

using namespace Tavo;

// Checks scene attributes when set in code, loaded from a scene, copied to another component and
// loaded with errors. The first test builds its own SceneSettings in the world, while the other
// two open a content folder through the fixture and then look the component up by object name.
// OpenContent has to come before OpenScene, and the collected errors are read once the scene is
// open.
class SceneAttributesTest : public TavoTest::FrameworkFixture {
protected:
    SceneSettings& MakeSceneSettings() {
        Engine::World& world = Engine::World::Instance();
        Engine::Scene* scene = world.CreateScene("Test", "", 0);
        return *world.CreateObject("GameEngine", scene)->AddComponent<SceneSettings>();
    }

    static InvVar Attribute(int id, std::string label) {
        InvVar attribute;
        attribute.id = id;
        attribute.label = std::move(label);
        return attribute;
    }

    // The first SceneSettings on a root object of that name in the open scenes.
    static SceneSettings* FindSceneSettings(const std::string& objectName) {
        SceneSettings* found = nullptr;
        Engine::World::Instance().ForEachObject([&](Engine::SceneObject& object) {
            if (object.GetName() == objectName)
                found = object.GetComponent<SceneSettings>();
            // True keeps the walk going. An object of the right name without a SceneSettings
            // leaves found null, so the search carries on past it.
            return found == nullptr;
        });
        return found;
    }
};

TEST_F(SceneAttributesTest, GetAttributeFindsTheFirstMatchForIDsFromZero) {
    SceneSettings& settings = MakeSceneSettings();
    // The vars member is reached through InvVarList, so the list behind the attributes pointer has
    // to be of that type before it can be filled here.
    auto* list = dynamic_cast<InvVarList*>(settings.attributes.get());
    ASSERT_NE(list, nullptr);
    list->vars = {Attribute(-1, "minus one"), Attribute(3, "first three"), Attribute(0, "zero"),
                  Attribute(3, "second three")};

    struct Case {
        int id;
        const char* expected;  // nullptr: none
    };
    // -1 is in the list and still must not be found, while -7 is negative and absent. 3 occurs
    // twice and gives the earlier entry, 0 is the lowest ID the lookup accepts, and 5 is simply
    // absent.
    for (const Case& c :
         std::vector<Case>{{-1, nullptr}, {-7, nullptr}, {3, "first three"}, {0, "zero"}, {5, nullptr}}) {
        SCOPED_TRACE(c.id);
        const InvVar* attribute = settings.GetAttribute(c.id);
        if (!c.expected) {
            EXPECT_EQ(attribute, nullptr);
        } else {
            ASSERT_NE(attribute, nullptr);
            EXPECT_EQ(attribute->label, c.expected);
        }
    }
    // The list itself finds any ID; the rule for negative IDs is the lookup's.
    EXPECT_NE(settings.attributes->Find(-1), nullptr);
    EXPECT_EQ(settings.attributes->Count(), 4u);

    // Without a list there is nothing to find.
    settings.attributes.reset();
    EXPECT_EQ(settings.GetAttribute(0), nullptr);
}

TEST_F(SceneAttributesTest, AttributesAndTheirDefinitionsLoadFromContent) {
    ASSERT_TRUE(OpenContent("inventory/attributes"));
    ASSERT_TRUE(OpenScene("Start"));
    EXPECT_TRUE(GetRuntime().Scenes()->Errors().Empty());

    SceneSettings* scene = FindSceneSettings("GameEngine");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->attributes->Count(), 3u);
    ASSERT_NE(scene->GetAttribute(0), nullptr);
    EXPECT_EQ(scene->GetAttribute(0)->GetDisplayValue(0, 1), "35");
    EXPECT_EQ(scene->GetAttribute(1)->GetDisplayValue(0, 1), "Gloomy");
    const InvVar* title = scene->GetAttribute(2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textVal, "The Study");
    EXPECT_TRUE(title->limitToCategories);
    EXPECT_EQ(title->categoryIDs, (std::vector<int>{1, 3}));

    // A copy of the component (as a template instance gets) has values of its own.
    SceneSettings copy;
    ASSERT_TRUE(Engine::ObjectCloner::CopyFields(*scene, copy));
    ASSERT_NE(copy.GetAttribute(0), nullptr);
    // Different addresses show that the list was duplicated and not shared; the value 35 below
    // shows that its contents came along.
    EXPECT_NE(copy.GetAttribute(0), scene->GetAttribute(0));
    EXPECT_EQ(copy.GetAttribute(0)->val, 35);

    Engine::ContentStore& store = *GetRuntime().Content();
    const auto* settings = store.Load<SettingsManager>("Managers/SettingsManager");
    ASSERT_NE(settings, nullptr);
    // Loading an asset reports to the store's own error list, separate from the scene manager's
    // list checked above.
    EXPECT_TRUE(store.Errors().Empty());
    ASSERT_EQ(settings->sceneAttributes->Count(), 2u);
    // At takes a position in the list, not an attribute ID.
    EXPECT_EQ(settings->sceneAttributes->At(0).label, "Width");
    EXPECT_EQ(settings->sceneAttributes->At(1).GetNumPopUpValues(), 2);
}

TEST_F(SceneAttributesTest, BrokenAttributesAreReportedWithFileAndPointer) {
    ASSERT_TRUE(OpenContent("inventory/attributes"));
    // Broken attributes do not make opening fail: the scene still opens and the problems are
    // collected as errors.
    ASSERT_TRUE(OpenScene("Broken"));

    const Engine::ContentErrors& errors = GetRuntime().Scenes()->Errors();
    // Listed in the order the errors are reported, since the loop compares them by index. Three
    // concern single fields of the first object's attributes, the last the whole list of the
    // second object.
    const std::vector<std::string> pointers = {
        "/objects/0/components/0/attributes/0/val", "/objects/0/components/0/attributes/1/categoryIDs",
        "/objects/0/components/0/attributes/2/value", "/objects/1/components/0/attributes"};
    // Equal counts also keep the loop's index within the error list.
    ASSERT_EQ(errors.Count(), pointers.size());
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        const Engine::ContentError& error = errors.All()[i];
        EXPECT_NE(error.file.find("scenes/Broken.json"), std::string::npos) << error.ToString();
        EXPECT_EQ(error.pointer, pointers[i]) << error.ToString();
    }

    // What could be read was read; the broken values keep their defaults.
    SceneSettings* scene = FindSceneSettings("GameEngine");
    ASSERT_NE(scene, nullptr);
    // A bad field costs only that field; all three entries remain.
    ASSERT_EQ(scene->attributes->Count(), 3u);
    EXPECT_EQ(scene->GetAttribute(0)->label, "Width");
    EXPECT_EQ(scene->GetAttribute(0)->val, 0);
    EXPECT_TRUE(scene->GetAttribute(1)->categoryIDs.empty());
    EXPECT_EQ(scene->GetAttribute(2)->textVal, "");
    SceneSettings* annex = FindSceneSettings("Annex");
    ASSERT_NE(annex, nullptr);
    // The unreadable list ends up empty, but the list object itself exists.
    EXPECT_EQ(annex->attributes->Count(), 0u);
}

}  // namespace

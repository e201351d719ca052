// Every framework type in the registry: it is built from its name with its defaults, and its JSON
// reads back into a fresh instance unchanged.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/reflect/ContentErrors.h"
#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/serial/Json.h"
#include "tavo/TavoTypes.h"

namespace {

// Walks the shared type registry from the first framework type to its end, builds each one, writes
// it as JSON, reads that into a second instance and compares the two JSON values. The engine types
// are registered first, and the walk relies on registration order to leave them out.
TEST(TavoTypesTest, EveryTypeIsBuiltWithDefaultsAndRoundTripsThroughJson) {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    Engine::RegisterEngineTypes(registry);
    Tavo::RegisterTavoTypes(registry);
    // A second registration changes nothing.
    const std::size_t count = registry.Types().size();
    Tavo::RegisterTavoTypes(registry);
    EXPECT_EQ(registry.Types().size(), count);

    // SettingsManager marks where the framework types start, so a type registered ahead of it is
    // not checked. If it is not found, the size is returned and the assertion below stops the
    // test.
    const std::size_t firstTavoType = [&] {
        for (std::size_t i = 0; i < registry.Types().size(); ++i) {
            if (registry.Types()[i]->Name() == "SettingsManager")
                return i;
        }
        return registry.Types().size();
    }();
    ASSERT_LT(firstTavoType, registry.Types().size());

    int checked = 0;
    for (std::size_t i = firstTavoType; i < registry.Types().size(); ++i) {
        const Engine::TypeInfo& type = *registry.Types()[i];
        SCOPED_TRACE(type.Name());
        std::unique_ptr<Engine::Reflectable> original = type.Create();
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(original->GetTypeInfo(), &type);

        Engine::JsonFieldWriter writer;
        const Engine::Json written = writer.Write(*original);
        std::unique_ptr<Engine::Reflectable> copy = type.Create();
        Engine::ContentErrors errors;
        Engine::JsonFieldReader reader(type.Name() + ".json", errors);
        reader.Read(written, "", *copy);
        EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All()[0].ToString());
        // The comparison goes through JSON because both instances are known here only as
        // Reflectable.
        EXPECT_EQ(writer.Write(*copy), written);
        ++checked;
    }
    // Keeps the test from passing when the walk covered just a few types.
    EXPECT_GE(checked, 40);
}

}  // namespace

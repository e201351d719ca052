// Every registered type survives a JSON round trip of its defaults: write, read into a fresh
// instance, write again, and the two texts agree.
#include <gtest/gtest.h>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/serial/Json.h"
#include "tests/engine/core/CoreTestTypes.h"

namespace Engine::Testing {
namespace {

// Writes an object as JSON with its type, reads that into a new instance of the same type, writes
// it again and expects equal JSON and no content errors. One test walks the global registry with
// default values; the other fills a Mover with values that are easy to lose on the way.
class RegistryRoundTripTest : public CoreTest {};

// Returns only the second writing; the caller makes the first one itself and compares. Reading
// problems are collected in errors.
Json RoundTrip(const Reflectable& original, const TypeInfo& type, ContentErrors& errors) {
    const Json first = JsonFieldWriter().WriteWithType(original);
    std::unique_ptr<Reflectable> fresh = type.Create();
    JsonFieldReader(type.Name(), errors).Read(first, "", *fresh);
    return JsonFieldWriter().WriteWithType(*fresh);
}

TEST_F(RegistryRoundTripTest, EveryConcreteTypeRoundTripsItsDefaults) {
    int checked = 0;
    for (const auto& type : TypeRegistry::Global().Types()) {
        if (type->IsAbstract())
            continue;
        SCOPED_TRACE(type->Name());
        std::unique_ptr<Reflectable> instance = type->Create();
        ASSERT_NE(instance, nullptr);
        // The instance must report the very registry entry that created it, compared by address.
        ASSERT_EQ(instance->GetTypeInfo(), type.get());
        ContentErrors errors;
        const Json first = JsonFieldWriter().WriteWithType(*instance);
        EXPECT_EQ(RoundTrip(*instance, *type, errors), first);
        EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All()[0].ToString());
        ++checked;
    }
    // Guards against a loop that passes because the registry holds too few types.
    EXPECT_GE(checked, 5);
}

TEST_F(RegistryRoundTripTest, FilledInValuesRoundTripExactly) {
    Mover mover;
    mover.flag = true;
    mover.count = -12;
    // This is -1099511627776, which does not fit in 32 bits, so a narrower integer on the way
    // would change it.
    mover.big = -(std::int64_t(1) << 40);
    // One third has no finite binary or decimal form, and 0.1 + 0.2 is not exactly 0.3, so both
    // need enough digits written.
    mover.speed = 1.0f / 3.0f;
    mover.precise = 0.1 + 0.2;
    mover.title = "日本語 \"quoted\"";
    mover.direction = {-0.5f, 1e-7f};
    mover.offset = {1e6f, -2.5f, 3.75f};
    mover.turn = Quaternion::Euler(10, 20, 30);
    mover.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    mover.area = {-1, -2, 30, 40};
    mover.curve = AnimationCurve::EaseInOut(0, 0, 2, 5);
    mover.mode = MoveMode::Run;
    mover.stops = {1, 2, 3};
    mover.switches = {false, true};
    mover.route = {{{1, 2, 3}, 0.5f}, {{4, 5, 6}, 0}};
    mover.brain = std::make_unique<Wander>();
    mover.extras.push_back(std::make_unique<Chase>());
    // A null element has to keep its place, so the list still has two entries after reading.
    mover.extras.push_back(nullptr);
    // Targets are null because RoundTrip reads without a reference sink.
    mover.onArrive.entries = {{nullptr, "Receiver", "SetCount", 4},
                              {nullptr, "Receiver", "Say", std::string("x")}};
    mover.SetEnabled(false);

    ContentErrors errors;
    const Json first = JsonFieldWriter().WriteWithType(mover);
    const Json second = RoundTrip(mover, *mover.GetTypeInfo(), errors);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All()[0].ToString());
}

}  // namespace
}  // namespace Engine::Testing

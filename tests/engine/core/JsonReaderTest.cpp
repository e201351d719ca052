// Reading content JSON through VisitFields: value forms, references, and errors with pointers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/reflect/JsonFieldReader.h"
#include "engine/core/reflect/JsonFieldWriter.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/serial/Json.h"
#include "tests/engine/core/CoreTestTypes.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Checks how JSON content becomes field values and how fields are written back. Read parses a
// text, runs the reader on one object at a fixed place in an imagined file, and returns the errors
// it collected. One table holds bad values that must give a single error with the right pointer,
// another holds forms that must be accepted without any. The reader does not resolve references
// itself: it hands them to a ReferenceSink, or reports an error if it has none. The last tests
// turn to the writer and to how it expresses references as paths.
constexpr const char* kFile = "scenes/Room.json";
// The reader starts below the document root, so the tests also show that field pointers are
// appended to the place they are given.
constexpr const char* kAt = "/objects/0/components/1";

class JsonReaderTest : public CoreTest {
protected:
    // The text itself must be well-formed JSON, since only the contents are under test. Without a
    // sink, a reference that names something counts as an error.
    ContentErrors Read(const std::string& text, Reflectable& target, ReferenceSink* sink = nullptr) {
        ContentErrors errors;
        ScopedLogCapture quiet;
        JsonFieldReader(kFile, errors, sink).Read(Json::parse(text), kAt, target);
        return errors;
    }
};

// One bad text with the one error it must cause. The message is compared as a prefix, so a row may
// give just the beginning of a long one.
struct ErrorCase {
    const char* json;
    const char* pointer;  // below kAt
    const char* message;
};

TEST_F(JsonReaderTest, WrongValuesAreReportedWithFilePointerAndExpectation) {
    // Numbers are checked against the field they go to: 3000000000 is above 2147483647, the
    // largest 32-bit integer, -9.3e18 is below -2^63, and 1e300 is beyond the range of a float.
    // Pointers follow JSON Pointer escaping, where "/" becomes "~1" and "~" becomes "~0", so the
    // key a/b~ appears as a~1b~0. A bad part of a vector is reported at the whole field, as for
    // offset, but a bad array element or nested field is reported at its own place, such as
    // /stops/1.
    const ErrorCase cases[] = {
        {R"({"speed": "fast"})", "/speed", "expected a number, found the string \"fast\""},
        {R"({"count": 2.5})", "/count", "expected a whole number, found the number 2.5"},
        {R"({"count": 3000000000})", "/count", "the number 3000000000 is out of range"},
        // 2^63 and beyond, as integers or as whole floats, fit no 64-bit field.
        {R"({"big": 9223372036854775808})", "/big", "the number 9223372036854775808 is out of range"},
        {R"({"big": 9223372036854775808.0})", "/big", "the number 9.223372036854776e+18 is out of range"},
        {R"({"big": -9.3e18})", "/big", "the number -9.3e+18 is out of range"},
        {R"({"big": 1e300})", "/big", "the number 1e+300 is out of range"},
        {R"({"speed": 1e300})", "/speed", "the number 1e+300 is out of range"},
        {R"({"flag": 1})", "/flag", "expected true or false, found the number 1"},
        {R"({"title": null})", "/title", "expected a string, found null"},
        {R"({"colour": 1})", "/colour", "unknown field 'colour'"},
        {R"({"a/b~": 1})", "/a~1b~0", "unknown field 'a/b~'"},
        {R"({"mode": "Fly"})", "/mode", "unknown value 'Fly' (expected one of Walk, Run, Teleport)"},
        {R"({"mode": 3})", "/mode", "unknown value 3 (expected one of Walk, Run, Teleport)"},
        {R"({"mode": true})", "/mode", "expected a name (Walk, Run, Teleport) or a number, found true"},
        {R"({"brain": {"type": "Dance"}})", "/brain/type", "unknown type 'Dance'"},
        {R"({"brain": {"radius": 2}})", "/brain", "missing \"type\""},
        {R"({"brain": {"type": 4}})", "/brain/type", "expected a type name, found the number 4"},
        {R"({"brain": {"type": "Mover"}})", "/brain/type", "type 'Mover' is not a Behaviour"},
        {R"({"brain": {"type": "Behaviour"}})", "/brain/type", "type 'Behaviour' is abstract"},
        {R"({"brain": {"type": "Wander", "speed": 1}})", "/brain/speed", "unknown field 'speed'"},
        {R"({"brain": 7})", "/brain", "expected an object with a \"type\", found the number 7"},
        {R"({"stops": [1, "x"]})", "/stops/1", "expected a whole number, found the string \"x\""},
        {R"({"stops": 4})", "/stops", "expected an array, found the number 4"},
        {R"({"offset": [1]})", "/offset", "expected an array [x, y, z] or {\"x\": ..}, found an array"},
        {R"({"offset": {"x": 1, "q": 2}})", "/offset", "unknown field 'q'"},
        {R"({"extra": [1, 2, 3]})", "/extra", "expected an array [x, y, z, w]"},
        {R"({"turn": [1, 2]})", "/turn", "expected Euler degrees [x, y, z] or {\"x\", \"y\", \"z\", \"w\"}"},
        {R"({"turn": {"x": 0, "y": 0, "z": 0}})", "/turn", "expected Euler degrees"},
        {R"({"tint": "#GG0000"})", "/tint", "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]"},
        {R"({"area": [0, 0, 1]})", "/area", "expected an array [x, y, width, height]"},
        {R"({"route": [{"wait": 1, "speed": 2}]})", "/route/0/speed", "unknown field 'speed'"},
        {R"({"route": [5]})", "/route/0", "expected an object, found the number 5"},
        {R"({"curve": [{"time": 0, "valeu": 1}]})", "/curve/0/valeu", "unknown field 'valeu'"},
        {R"({"curve": {"time": 0}})", "/curve", "expected an array of keys"},
        {R"({"target": 5})", "/target", "expected an object path \"a/b/c\" or {\"id\": <constant ID>}"},
        {R"({"target": {"id": "x"}})", "/target/id", "expected a whole number, found the string \"x\""},
        {R"({"target": {"id": 9223372036854775808}})", "/target/id",
         "the number 9223372036854775808 is out of range"},
        {R"({"target": "Room/Door"})", "/target", "object reference \"Room/Door\" cannot be resolved here"},
        {R"({"icon": 3})", "/icon", "expected a resource name, found the number 3"},
        {R"({"icon": "Icons/Skull"})", "/icon", "asset reference 'Icons/Skull' cannot be resolved here"},
        {R"({"onArrive": [{"method": 3}]})", "/onArrive/0/method", "expected a string"},
    };
    for (const ErrorCase& c : cases) {
        // The rows share the same checks, so the trace adds the JSON text to a failure to show
        // which row it came from.
        SCOPED_TRACE(c.json);
        // A fresh Mover per row keeps the values read by one case from reaching the next.
        Mover mover;
        const ContentErrors errors = Read(c.json, mover);
        // This has to stop the test on failure, because the next line takes the first error and an
        // empty list has none. Asking for exactly one also catches a mistake that is reported
        // twice.
        ASSERT_EQ(errors.Count(), 1u);
        const ContentError& error = errors.All()[0];
        EXPECT_EQ(error.file, kFile);
        EXPECT_EQ(error.pointer, std::string(kAt) + c.pointer);
        EXPECT_THAT(error.message, ::testing::StartsWith(c.message));
    }
}

TEST_F(JsonReaderTest, ReadingGoesOnPastErrorsAndMissingKeysKeepDefaults) {
    Mover mover;
    // Three mistakes are mixed with good values: the text in speed, the unknown key bogus, and the
    // unknown type of the second extra. The valid entries around them must still be read.
    const ContentErrors errors = Read(R"({
        "speed": "fast", "count": 8, "bogus": 1,
        "extras": [{"type": "Wander", "radius": 4}, {"type": "Nope"}, {"type": "Chase", "quarry": "cat"}]
    })",
                                      mover);
    EXPECT_EQ(errors.Count(), 3u);
    EXPECT_TRUE(errors.Contains("/objects/0/components/1/extras/1/type"));
    // A rejected value leaves the field as it was, so speed keeps its default of 1.5.
    EXPECT_EQ(mover.speed, 1.5f);
    EXPECT_EQ(mover.count, 8);
    EXPECT_EQ(mover.title, "mover");
    // The entry with the unknown type stays as a null in its place, so the entries after it keep
    // their indexes. Code that walks such a list has to expect nulls.
    ASSERT_EQ(mover.extras.size(), 3u);
    EXPECT_EQ(dynamic_cast<Wander*>(mover.extras[0].get())->radius, 4.0f);
    EXPECT_EQ(mover.extras[1], nullptr);
    EXPECT_EQ(dynamic_cast<Chase*>(mover.extras[2].get())->quarry, "cat");
}

TEST_F(JsonReaderTest, AcceptedValueForms) {
    // Pairs an accepted text with a check that is run on the Mover it was read into.
    struct FormCase {
        const char* json;
        std::function<void(const Mover&)> check;
    };
    // A mode may be given as a name or as its number, here 5 for Teleport, and a whole float such
    // as 4.0 is fine for an integer. Parts left out of a vector keep what the field held, and a
    // colour of three numbers gets an alpha of 1. In "#FF000080" the last two digits are the
    // alpha: hex 80 is 128, so 128 / 255.
    const FormCase cases[] = {
        {R"({"mode": "Run"})", [](const Mover& m) { EXPECT_EQ(m.mode, MoveMode::Run); }},
        {R"({"mode": 5})", [](const Mover& m) { EXPECT_EQ(m.mode, MoveMode::Teleport); }},
        {R"({"count": 4.0, "big": 9000000000})",
         [](const Mover& m) {
             EXPECT_EQ(m.count, 4);
             // 9000000000 does not fit in 32 bits, so this also shows that the value is not cut
             // short on its way into the field.
             EXPECT_EQ(m.big, 9000000000);
         }},
        {R"({"direction": {"y": 2}})",
         [](const Mover& m) {
             // The text gives y alone; x keeps the field's default of 1.
             EXPECT_TRUE(m.direction.ExactlyEquals({1, 2}));
         }},
        {R"({"offset": [1, 2]})",
         [](const Mover& m) {
             EXPECT_TRUE(m.offset.ExactlyEquals({1, 2, 0}));
         }},
        {R"({"offset": {"x": 1, "y": 2, "z": 3}})",
         [](const Mover& m) {
             EXPECT_TRUE(m.offset.ExactlyEquals({1, 2, 3}));
         }},
        {R"({"turn": [0, 0, 90]})", [](const Mover& m) { EXPECT_EQ(m.turn, Quaternion::Euler(0, 0, 90)); }},
        {R"({"turn": {"x": 0, "y": 1, "z": 0, "w": 0}})",
         [](const Mover& m) {
             EXPECT_TRUE(m.turn.ExactlyEquals({0, 1, 0, 0}));
         }},
        {R"({"tint": "#FF000080"})", [](const Mover& m) { EXPECT_EQ(m.tint, Color(1, 0, 0, 128 / 255.0f)); }},
        {R"({"tint": [0, 0.5, 1]})",
         [](const Mover& m) {
             EXPECT_TRUE(m.tint.ExactlyEquals({0, 0.5f, 1, 1}));
         }},
        {R"({"area": [1, 2, 3, 4]})", [](const Mover& m) { EXPECT_EQ(m.area.height, 4.0f); }},
        {R"({"curve": [{"time": 1, "value": 2}, {"time": 0, "value": 0, "outTangent": 1}]})",
         [](const Mover& m) {
             // The keys arrive in reverse order of time and end up sorted: the key at time 0, with
             // its tangent of 1, comes first, and the value 2 at time 1 is last.
             ASSERT_EQ(m.curve.Length(), 2);
             EXPECT_EQ(m.curve.Keys()[0].outTangent, 1.0f);
             EXPECT_EQ(m.curve.LastValue(), 2.0f);
         }},
        {R"({"brain": {"type": "Roam", "radius": 9}})",
         [](const Mover& m) { EXPECT_EQ(dynamic_cast<const Wander&>(*m.brain).radius, 9.0f); }},
        {R"({"switches": [true, false, true]})",
         [](const Mover& m) {
             EXPECT_EQ(m.switches, (std::vector<bool>{true, false, true}));
         }},
        {R"({"enabled": false})", [](const Mover& m) { EXPECT_FALSE(m.IsEnabled()); }},
        {R"({"type": "Mover", "title": "x"})", [](const Mover& m) { EXPECT_EQ(m.title, "x"); }},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.json);
        Mover mover;
        const ContentErrors errors = Read(c.json, mover);
        // The message looks up the first error only if there is one, since it would otherwise
        // index an empty list.
        EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All()[0].ToString());
        c.check(mover);
    }

    Mover withBrain;
    // The brain is filled first, so that finding null afterwards proves the read cleared it, not
    // that it was empty all along.
    withBrain.brain = std::make_unique<Chase>();
    EXPECT_TRUE(Read(R"({"brain": null})", withBrain).Empty());
    EXPECT_EQ(withBrain.brain, nullptr);
}

// Notes down the references it is handed as lines of text and resolves none of them, so a test can
// compare pointers, values and the expected kind.
class RecordingSink final : public ReferenceSink {
public:
    void OnObjectReference(const std::string& pointer, const Json& value,
                           const ObjectReferenceSlot& slot) override {
        // A slot without a component type wants the object itself; one with a type wants a
        // component on that object.
        objects.push_back(pointer + "=" + value.dump() + (slot.componentType ? " component" : " object"));
    }
    void OnAssetReference(const std::string& pointer, const std::string& name, AssetRefBase& ref) override {
        // The reference knows which asset type it expects, so a sink can look up the right kind of
        // asset from a name alone.
        assets.push_back(pointer + "=" + name + (ref.AssetType() == typeid(TestAsset) ? " TestAsset" : ""));
    }
    std::vector<std::string> objects;
    std::vector<std::string> assets;
};

TEST_F(JsonReaderTest, ReferencesAreHandedToTheSinkWithTheirPointers) {
    Mover mover;
    RecordingSink sink;
    // The texts cover both ways to name an object, by path and by constant ID, as well as a target
    // nested in an event entry, whose pointer must include the entry's index.
    const ContentErrors errors = Read(R"({
        "target": "Room/Door", "buddy": {"id": 42}, "icon": "Icons/Skull",
        "onArrive": [{"target": "Room", "component": "Receiver", "method": "TurnOn"}]
    })",
                                      mover, &sink);
    EXPECT_TRUE(errors.Empty());
    EXPECT_THAT(sink.objects, ElementsAre("/objects/0/components/1/target=\"Room/Door\" object",
                                          "/objects/0/components/1/buddy={\"id\":42} component",
                                          "/objects/0/components/1/onArrive/0/target=\"Room\" object"));
    EXPECT_THAT(sink.assets, ElementsAre("/objects/0/components/1/icon=Icons/Skull TestAsset"));
    // The name is stored in the reference even though this sink did nothing to find the asset.
    EXPECT_EQ(mover.icon.Name(), "Icons/Skull");
}

TEST_F(JsonReaderTest, ReadNewBuildsByTypeName) {
    ContentErrors errors;
    JsonFieldReader reader(kFile, errors);
    // The "type" key picks the class to create, and the type passed in is the base that it must
    // derive from. The caller owns the result.
    auto created = reader.ReadNew(Json::parse(R"({"type": "Chase", "quarry": "mouse", "weight": 2})"), "/a",
                                  TypeRegistry::Global().Find<Behaviour>());
    auto* chase = dynamic_cast<Chase*>(created.get());
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->quarry, "mouse");
    EXPECT_EQ(chase->weight, 2.0f);
    ScopedLogCapture quiet;
    // Mover is a known type but not a Behaviour, so nothing is created: the caller gets null, and
    // the reason goes into the same error list that the first call used.
    EXPECT_EQ(
        reader.ReadNew(Json::parse(R"({"type": "Mover"})"), "/b", TypeRegistry::Global().Find<Behaviour>()),
        nullptr);
    EXPECT_TRUE(errors.Contains("type 'Mover' is not a Behaviour"));
}

TEST_F(JsonReaderTest, WriterUsesReadableFormsInDeclarationOrder) {
    Mover mover;
    // 0.1f widened to a double would print as 0.10000000149011612. The writer has to choose the
    // short form that still reads back as the same float.
    mover.speed = 0.1f;
    mover.mode = MoveMode::Teleport;
    auto wander = std::make_unique<Wander>();
    wander->radius = 3;
    mover.brain = std::move(wander);
    const Json json = JsonFieldWriter().WriteWithType(mover);
    EXPECT_EQ(json.begin().key(), "type");
    EXPECT_EQ(json["type"], "Mover");
    EXPECT_EQ(json["speed"].dump(), "0.1");
    EXPECT_EQ(json["mode"], "Teleport");
    EXPECT_EQ(json["offset"].dump(), "[0.0,0.0,0.0]");
    EXPECT_EQ(json["brain"].dump(), R"({"type":"Wander","weight":1.0,"radius":3.0})");
    // An empty reference is written as null and its key is kept, so the output still lists the
    // field.
    EXPECT_EQ(json["target"], nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // The expected order is not alphabetical, so it depends on Json keeping keys in the order they
    // were added. A field added to Mover needs its name here at the matching place.
    EXPECT_THAT(
        keys, ElementsAre("type", "enabled", "flag", "count", "big", "speed", "precise", "title", "direction",
                          "offset", "extra", "turn", "tint", "area", "curve", "mode", "stops", "switches",
                          "route", "target", "buddy", "brain", "extras", "icon", "onArrive"));
}

TEST_F(JsonReaderTest, PathReferenceWriterWritesScenePathsOrPathsWithinARoot) {
    SceneObject* room = world.CreateObject("Room");
    SceneObject* door = world.CreateObject("Door", nullptr, room);
    SceneObject* elsewhere = world.CreateObject("Elsewhere");
    Mover mover;
    mover.target = door;
    // This reference is to a component, yet it is written as the path of the object that carries
    // it, so buddy and target give the same text.
    mover.buddy = door->AddComponent<Mover>();
    Json json = JsonFieldWriter().Write(mover);
    EXPECT_EQ(json["target"], "Room/Door");
    EXPECT_EQ(json["buddy"], "Room/Door");

    // Paths from this writer begin at the given root and include its own name, so the same
    // component is now "Door" instead of "Room/Door".
    PathReferenceWriter withinDoor(door);
    // Elsewhere is not below the door, so no path from that root can name it and null is written
    // instead.
    mover.target = elsewhere;
    json = JsonFieldWriter(&withinDoor).Write(mover);
    EXPECT_EQ(json["target"], nullptr) << "outside the root";
    EXPECT_EQ(json["buddy"], "Door");
}

}  // namespace
}  // namespace Engine::Testing

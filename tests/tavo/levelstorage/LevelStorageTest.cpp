// Level storage across scene changes: each remember component's state survives leaving a scene and
// coming back, scene presence and bring-back, save-prevented records, one record per scene, and bad
// stored data.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ContentStore.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "tavo/actions/ActionList.h"
#include "tavo/audio/FootstepSounds.h"
#include "tavo/audio/Sound.h"
#include "tavo/characters/NPC.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/display/ParticleEmitter2D.h"
#include "tavo/hotspots/Hotspot.h"
#include "tavo/inventory/Container.h"
#include "tavo/kernel/Resources.h"
#include "tavo/levelstorage/LevelDataText.h"
#include "tavo/levelstorage/LevelStorage.h"
#include "tavo/levelstorage/RememberAnimator.h"
#include "tavo/levelstorage/RememberContainer.h"
#include "tavo/levelstorage/RememberHotspot.h"
#include "tavo/levelstorage/RememberMaterial.h"
#include "tavo/levelstorage/RememberName.h"
#include "tavo/levelstorage/RememberParticleSystem.h"
#include "tavo/navigation/NavigationMesh.h"
#include "tavo/scenes/SubScene.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/Variables.h"
#include "tests/tavo/scenes/ScenesTestSupport.h"

namespace {

using namespace Tavo;

// Drives level storage through a small game in which scene 0 is "Start" and scene 1 is "Second".
// Each test calls StartGame first, then either changes live components and lets a scene change
// store and reload them, or hands stored text to the storage or to one remember component. Results
// are read from the live scene, the stored records or the captured log. Objects are found by name
// and their records by constant ID, so a renamed object still gets its own record back.
class LevelStorageTest : public ScenesTest::ScenesFixture {
protected:
    static Engine::SceneObject* Find(const char* name) { return Engine::World::Instance().FindObject(name); }
    // Leaving stores the scene and returning loads it with its record applied, so callers look
    // their objects up again afterwards instead of keeping old pointers. A failed ASSERT in here
    // ends this helper and not the test that called it.
    void GoAwayAndBack() {
        ChangeAndWait(1);
        ASSERT_EQ(ActiveName(), "Second");
        ChangeAndWait(0);
        ASSERT_EQ(ActiveName(), "Start");
    }
    LevelStorage* Storage() const { return KickStarter::levelStorage(); }
};

// Makes one change per remembered component, takes a single trip to the other scene and back, and
// then checks them all. Sharing one trip also shows that the records do not disturb one another.
TEST_F(LevelStorageTest, EveryRememberedStateSurvivesLeavingAndComingBack) {
    StartGame();
    // The functions capture nothing and find their objects by name when called, so the same row
    // works on the scene before the trip and on the one loaded after it.
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool()> holds;
    };
    const std::vector<Change> changes = {
        {"lamp hidden", [] { Find("Lamp")->GetComponent<Engine::SpriteRenderer>()->SetEnabled(false); },
         [] { return !Find("Lamp")->GetComponent<Engine::SpriteRenderer>()->IsEnabled(); }},
        {"box moved and turned",
         [] {
             // These values have exact binary float forms, so the check after the trip through
             // text can use plain equality.
             Find("Box")->GetTransform().SetPosition(Engine::Vector3(4, -1, 0));
             Find("Box")->GetTransform().SetLocalScale(Engine::Vector3(2, 2, 1));
         },
         [] {
             const Engine::Transform& t = Find("Box")->GetTransform();
             return t.GetPosition() == Engine::Vector3(4, -1, 0) &&
                    t.GetLocalScale() == Engine::Vector3(2, 2, 1);
         }},
        {"sign renamed", [] { Find("Sign")->SetName("Old sign"); },
         [] { return Find("Old sign") != nullptr; }},
        {"switch off", [] { Find("Switch")->GetComponent<Engine::Collider2D>()->SetEnabled(false); },
         [] { return !Find("Switch")->GetComponent<Engine::Collider2D>()->IsEnabled(); }},
        {"local variable", [] { LocalVariables::SetIntegerValue(0, 3); },
         [] { return LocalVariables::GetIntegerValue(0) == 3; }},
        {"chest filled",
         [] {
             auto& items = Find("Chest")->GetComponent<Container>()->items;
             // Gives the list its two entries before they are indexed below. The record keeps
             // linked IDs, counts and IDs as three separate lists, so the numbers differ between
             // them (4 and 9, 2 and 1, 0 and 1) to expose a mix-up.
             items = {ContainerItem{}, ContainerItem{}};
             items[0].linkedID = 4;
             items[0].count = 2;
             items[0].id = 0;
             items[1].linkedID = 9;
             items[1].count = 1;
             items[1].id = 1;
         },
         [] {
             const auto& items = Find("Chest")->GetComponent<Container>()->items;
             return items.size() == 2 && items[0].linkedID == 4 && items[0].count == 2 &&
                    items[1].linkedID == 9 && items[1].id == 1;
         }},
        {"component variable", [] { Find("Counter")->GetComponent<Variables>()->vars[0].SetIntegerValue(5); },
         [] { return Find("Counter")->GetComponent<Variables>()->vars[0].IntegerValue() == 5; }},
        {"list parameter", [] { Find("Riddle")->GetComponent<ActionList>()->GetParameter(0)->intValue = 4; },
         [] { return Find("Riddle")->GetComponent<ActionList>()->GetParameter(0)->intValue == 4; }},
        {"animator state and parameters",
         [] {
             auto* animator = Find("Glow")->GetComponent<Engine::Animator>();
             // The check on return asks for the state's name and the three parameters; the start
             // time of 0.5 is not compared.
             animator->Play("Fade", 0, 0.5f);
             animator->SetFloat("Speed", 2.5f);
             animator->SetBool("Lit", true);
             animator->SetInteger("Count", 3);
         },
         [] {
             const auto* animator = Find("Glow")->GetComponent<Engine::Animator>();
             const Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
             return info.IsName("Fade") && animator->GetFloat("Speed") == 2.5f && animator->GetBool("Lit") &&
                    animator->GetInteger("Count") == 3;
         }},
        {"timeline paused at its time and bound",
         [] {
             auto* director = Find("Dawn")->GetComponent<Engine::TimelineDirector>();
             // The binding points at another object of the scene, so it has to lead to the newly
             // loaded Box. "Sun" is left unbound and must still be null afterwards.
             director->SetBinding("Sky", Find("Box"));
             director->Play(4.0);
             director->Stop();
             // Set after Stop, so the director is left at 4 seconds whatever Stop does to its
             // time.
             director->SetTime(4.0);
         },
         [] {
             const auto* director = Find("Dawn")->GetComponent<Engine::TimelineDirector>();
             return !director->IsPlaying() && director->GetTime() == 4.0 &&
                    director->GetBinding("Sky") == Find("Box") && director->GetBinding("Sun") == nullptr;
         }},
        {"material changed",
         [] {
             Find("Painting")
                 ->GetComponent<Engine::SpriteRenderer>()
                 ->SetSharedMaterial(ResourceStore()->Load<Engine::Material>("Materials/Glow"));
         },
         [] {
             const Engine::Material* material =
                 Find("Painting")->GetComponent<Engine::SpriteRenderer>()->GetSharedMaterial();
             // Compared by resource name, which is also what the stored material text carries.
             return material && material->GetResourceName() == "Materials/Glow";
         }},
        {"hotspot off, its second use button disabled and renamed",
         [] {
             auto* door = Find("Door")->GetComponent<Hotspot>();
             // Turning the hotspot off shows in two places: IsOn becomes false, and the object is
             // expected on layer 2.
             door->TurnOff();
             // Only the second of the two use buttons is disabled. The first must come back
             // enabled, which shows that each state returns to the button at its own position.
             door->useButtons[1].isDisabled = true;
             door->lookButton.isDisabled = true;
             door->SetName("Locked door", 7);
         },
         [] {
             const auto* door = Find("Door")->GetComponent<Hotspot>();
             return !door->IsOn() && Find("Door")->GetLayer() == 2 && !door->useButtons[0].isDisabled &&
                    door->useButtons[1].isDisabled && door->lookButton.isDisabled &&
                    door->hotspotName == "Locked door" && door->displayLineID == 7;
         }},
        {"NPC moved, turned and given another walk",
         [] {
             Find("Guard")->GetTransform().SetPosition(Engine::Vector3(3, 1.5f, 0));
             Find("Guard")->GetTransform().SetEulerAngles(Engine::Vector3(0, 180, 0));
             Find("Guard")->GetComponent<NPC>()->walkAnimSprite = "Limp";
         },
         [] {
             const Engine::Transform& t = Find("Guard")->GetTransform();
             // The angle gets a small tolerance because turning Euler angles into a rotation and
             // back can round; the position is compared exactly.
             return t.GetPosition() == Engine::Vector3(3, 1.5f, 0) &&
                    std::abs(t.GetEulerAngles().y - 180.0f) < 0.01f &&
                    Find("Guard")->GetComponent<NPC>()->walkAnimSprite == "Limp";
         }},
        {"conversation options",
         [] {
             auto* talk = Find("Talk")->GetComponent<Conversation>();
             // The two options get different mixes of flags: the first is off, chosen and
             // unlocked, the second on and locked. A flag restored to the wrong option or the
             // wrong list would fail the check.
             talk->options[0].isOn = false;
             talk->options[0].hasBeenChosen = true;
             talk->options[1].isLocked = true;
             // The label holds "|", the character that separates elements in the stored array
             // texts, so it must come back as one label and not be split in two.
             talk->options[1].label = "Bye | for now";
             talk->lastOption = 0;
         },
         [] {
             const auto* talk = Find("Talk")->GetComponent<Conversation>();
             return !talk->options[0].isOn && talk->options[0].hasBeenChosen && !talk->options[0].isLocked &&
                    talk->options[1].isOn && talk->options[1].isLocked &&
                    talk->options[1].label == "Bye | for now" && talk->lastOption == 0;
         }},
        {"sound volume and loop",
         [] {
             auto* chime = Find("Chime")->GetComponent<Sound>();
             chime->relativeVolume = 0.25f;
             // Looping belongs to the audio channel and not to the Sound, so the record has to
             // cover both objects.
             chime->Channel()->loop = true;
         },
         [] {
             auto* chime = Find("Chime")->GetComponent<Sound>();
             return chime->relativeVolume == 0.25f && chime->Channel()->loop;
         }},
        {"footstep clips changed",
         [] {
             auto* steps = Find("Steps")->GetComponent<FootstepSounds>();
             Engine::ContentStore* store = ResourceStore();
             // The scene starts with Step1 alone for walking and Run1 for running. Two walking
             // clips in the order Step2, Step1 therefore test the number of clips as well as their
             // order.
             steps->footstepSounds = {store->Load<Engine::AudioClip>("Sounds/Step2"),
                                      store->Load<Engine::AudioClip>("Sounds/Step1")};
             steps->runSounds = {store->Load<Engine::AudioClip>("Sounds/Step2")};
         },
         [] {
             const auto* steps = Find("Steps")->GetComponent<FootstepSounds>();
             return steps->footstepSounds.size() == 2 &&
                    steps->footstepSounds[0]->GetResourceName() == "Sounds/Step2" &&
                    steps->footstepSounds[1]->GetResourceName() == "Sounds/Step1" &&
                    steps->runSounds.size() == 1 && steps->runSounds[0]->GetResourceName() == "Sounds/Step2";
         }},
        {"navigation hole added",
         [] {
             // A hole is a handle to a collider on another object. After the trip it must resolve
             // to the Pillar's newly loaded collider, which is why the check looks the Pillar up
             // again.
             Find("Floor")->GetComponent<NavigationMesh>()->polygonColliderHoles = {
                 Engine::Handle<Engine::PolygonCollider2D>(
                     Find("Pillar")->GetComponent<Engine::PolygonCollider2D>())};
         },
         [] {
             const auto& holes = Find("Floor")->GetComponent<NavigationMesh>()->polygonColliderHoles;
             return holes.size() == 1 &&
                    holes[0].Get() == Find("Pillar")->GetComponent<Engine::PolygonCollider2D>();
         }},
    };
    for (const Change& change : changes)
        change.make();
    GoAwayAndBack();
    // EXPECT lets the remaining rows run after one fails, and the row's text names the component
    // at fault.
    for (const Change& change : changes)
        EXPECT_TRUE(change.holds()) << change.what;
    // One record for Start, stored on leaving it, and one for Second, stored on the way back.
    EXPECT_EQ(Storage()->allLevelData.size(), 2u);
}

// Calls the storage directly, without a scene change, to show that a second store of the same
// scene replaces the first record instead of adding another.
TEST_F(LevelStorageTest, StoringASceneTwiceKeepsOneRecordAndAnObjectWithoutIDIsNamed) {
    StartGame();
    // Capturing starts before the first store, so the warning about the object without a constant
    // ID is caught.
    Engine::ScopedLogCapture capture;
    Storage()->StoreCurrentLevelData();
    Find("Sign")->SetName("Renamed");
    Storage()->StoreCurrentLevelData();
    ASSERT_EQ(Storage()->allLevelData.size(), 1u);
    EXPECT_NE(Storage()->GetLevelData(0)->allScriptData.size(), 0u);
    // The rename happened between the two stores, so finding it proves that the kept record is the
    // later one.
    EXPECT_NE(Storage()->GetLevelData()->ToText().find("Renamed"), std::string::npos);
    EXPECT_TRUE(capture.Contains("NoID was not saved because its ConstantID has not been set!"));
}

// Covers both directions of scene presence: an object of the scene that was destroyed, and one
// that was spawned during play.
TEST_F(LevelStorageTest, ScenePresenceRemovesWhatWasGoneAndBringsBackWhatWasSpawned) {
    StartGame();
    Engine::World::Instance().Destroy(Find("Crate"));
    Engine::ContentStore* store = ResourceStore();
    ASSERT_NE(store, nullptr);
    // The coin is created from a template and is not part of the scene's own content, so after the
    // trip it can exist only if the storage spawns it again.
    Engine::SceneObject* coin =
        store->InstantiateTemplate("SaveableData/Prefabs/Coin", Engine::World::Instance().GetActiveScene());
    ASSERT_NE(coin, nullptr);
    coin->GetTransform().SetPosition(Engine::Vector3(4, 4, 0));
    // Gives the destruction and the new object a frame to take effect before the scene is stored.
    RunFrames(1);
    GoAwayAndBack();
    // Loading Start creates the crate again from the scene's content; applying the record has to
    // remove it.
    EXPECT_EQ(Find("Crate"), nullptr);
    Engine::SceneObject* back = Find("Coin");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTransform().GetPosition(), Engine::Vector3(4, 4, 0));
}

// Takes the path of a saved game: live scene, stored record, text, record again, and back into a
// live scene.
TEST_F(LevelStorageTest, TheSaveGameTextCarriesEveryStoredSceneBackIntoPlay) {
    StartGame();
    Find("Sign")->SetName("Saved sign");
    ChangeAndWait(1);
    const std::string saved = Storage()->GetAllLevelDataText();
    // With the stored records cleared, the rename can come back only through the text.
    Storage()->ClearAllLevelData();
    Storage()->SetAllLevelDataFromText(saved, "slot 1");
    // The game is still in Second, which has not been left and so has no record; the text holds
    // Start alone.
    ASSERT_EQ(Storage()->allLevelData.size(), 1u);
    ChangeAndWait(0);
    EXPECT_NE(Find("Saved sign"), nullptr);
}

TEST_F(LevelStorageTest, ASavePreventedRecordChangesNothing) {
    StartGame();
    auto* sign = Find("Sign")->GetComponent<RememberName>();
    // Set on the component before the scene is stored, so the flag travels inside the record and
    // stops it from being applied on return.
    sign->savePrevented = true;
    Find("Sign")->SetName("Should not return");
    GoAwayAndBack();
    // The reloaded scene shows the name from its own content, and the rename made before leaving
    // is lost.
    EXPECT_NE(Find("Sign"), nullptr);
    EXPECT_EQ(Find("Should not return"), nullptr);
}

// Mixes broken data with good data at two levels, whole scene records and single object records,
// and expects the bad parts to be reported while the good ones still load.
TEST_F(LevelStorageTest, BadStoredDataIsReportedAndTheRestLoads) {
    StartGame();
    // Start is left first, which stores its real record. The text set below then replaces that
    // record before Start is entered again.
    ChangeAndWait(1);
    SingleLevelData start;
    start.sceneNumber = 0;
    // A name record under the lamp's ID, a record for an object that no longer exists, and a good one.
    start.allScriptData = {{101, R"({"objectID":101,"savePrevented":false,"newName":"Lamp?"})"},
                           {999, R"({"objectID":999,"savePrevented":false,"newName":"Ghost"})"},
                           {103, R"({"objectID":103,"savePrevented":false,"newName":"Board"})"}};
    const std::string good = start.ToText();
    Engine::ScopedLogCapture capture;
    // Joins one whole record and the first half of the same record, so the second piece is cut-off
    // JSON. That piece is skipped with a warning naming the source, "slot 3", and the first is
    // kept.
    Storage()->SetAllLevelDataFromText(good + std::string(kRoomDelimiter) + good.substr(0, good.size() / 2),
                                       "slot 3");
    ChangeAndWait(0);
    EXPECT_TRUE(capture.Contains("Skipping a scene record of slot 3"));
    EXPECT_TRUE(
        capture.Contains("The stored data of 'Lamp' (constant ID 101) is not a VisibilityData record"));
    // The name record does not fit the lamp's visibility component, so the lamp keeps the state
    // the scene gave it.
    EXPECT_TRUE(Find("Lamp")->GetComponent<Engine::SpriteRenderer>()->IsEnabled());
    EXPECT_NE(Find("Board"), nullptr);
    // No object has ID 999, and its record must not create one.
    EXPECT_EQ(Find("Ghost"), nullptr);
}

// Pins down the button text in both directions. The sections are look, use and inventory,
// separated by "|"; the use section has one comma-separated piece per button, and 1 means enabled.
// "1|1,0|0" therefore reads as look enabled, first use button enabled and second disabled.
TEST_F(LevelStorageTest, HotspotButtonStatesAreLookUseAndInventorySections) {
    StartGame();
    auto* door = Find("Door")->GetComponent<Hotspot>();
    EXPECT_EQ(RememberHotspot::ButtonStatesText(*door), "1|1,1|0");
    door->useButtons[1].isDisabled = true;
    EXPECT_EQ(RememberHotspot::ButtonStatesText(*door), "1|1,0|0");
    // The look button counts only where the look interaction is offered.
    settings->interactionMethod = Tavo_InteractionMethod::ChooseInteractionThenHotspot;
    EXPECT_EQ(RememberHotspot::ButtonStatesText(*door), "0|1,0|0");
    // Returns to the method under which the look button counts, before texts with a look section
    // are applied.
    settings->interactionMethod = Tavo_InteractionMethod::ContextSensitive;

    // The reverse of the state so far: look and the first use button go from enabled to disabled,
    // and the second use button from disabled to enabled.
    EXPECT_TRUE(RememberHotspot::ApplyButtonStates(*door, "0|0,1|0"));
    EXPECT_TRUE(door->lookButton.isDisabled);
    EXPECT_TRUE(door->useButtons[0].isDisabled);
    EXPECT_FALSE(door->useButtons[1].isDisabled);
    // Fewer pieces than buttons change only the buttons that have one.
    EXPECT_TRUE(RememberHotspot::ApplyButtonStates(*door, "1|1|0"));
    // The use section "1" covers the first button alone, so that one is enabled again while the
    // second keeps the state the previous text gave it.
    EXPECT_FALSE(door->useButtons[0].isDisabled);
    EXPECT_FALSE(door->useButtons[1].isDisabled);
    // Two sections instead of three make the text invalid, which is reported through the return
    // value.
    EXPECT_FALSE(RememberHotspot::ApplyButtonStates(*door, "1|1,1"));
}

// Loads one damaged record at a time into live components. Each must log a message that names the
// problem, and none may leave part of its content behind.
TEST_F(LevelStorageTest, ACorruptedRecordOfANewerComponentIsNamedAndChangesNothing) {
    StartGame();
    struct Corrupt {
        const char* object;
        const char* record;
        const char* message;
    };
    // Some rows are damaged only near their end, to catch a record being applied while it is still
    // being read. The Guard record with "walkSpeed":"fast" has a valid position of (9, 9, 0) in
    // front of the bad field, and the guard must still not move.
    const Corrupt cases[] = {
        {"Door", R"({"objectID":120,"savePrevented":false,"isOn":"no","buttonStates":"1|1|0"})",
         "The stored HotspotData of 'Door' (constant ID 120) has no true or false isOn"},
        {"Door", R"({"objectID":120,"savePrevented":false,"isOn":true,"buttonStates":"1|0"})",
         "has button states '1|0' that are not three sections"},
        {"Guard", R"({"objectID":121,"savePrevented":false,"isOn":true,"LocX":1,"LocY":2,"LocZ":0})",
         "The stored NPCData of 'Guard' (constant ID 121) has no number RotX"},
        {"Guard",
         R"({"objectID":121,"savePrevented":false,"isOn":true,"LocX":9,"LocY":9,"LocZ":0,"RotX":0,"RotY":0,)"
         R"("RotZ":0,"ScaleX":1,"ScaleY":1,"ScaleZ":1,"walkSpeed":"fast"})",
         "has character fields that cannot be read"},
        {"Talk",
         R"({"objectID":122,"savePrevented":false,"_optionStates":3,"_optionLocks":"","_optionChosens":""})",
         "The stored ConversationData of 'Talk' (constant ID 122) holds option arrays that are not texts"},
        {"Chime",
         R"({"objectID":123,"savePrevented":false,"isPlaying":true,"isLooping":false,"samplePoint":-5})",
         "The stored SoundData of 'Chime' (constant ID 123) has no usable isPlaying"},
        {"Steps", R"({"objectID":126,"savePrevented":false,"walkSounds":5,"runSounds":""})",
         "The stored FootstepSoundData of 'Steps' (constant ID 126) has no text walkSounds"},
        {"Steps",
         R"({"objectID":126,"savePrevented":false,"walkSounds":"AudioClip../../etc/passwd","runSounds":"Sounds/Step2"})",
         "names the clip 'AudioClip../../etc/passwd' in walkSounds, which is not there"},
        {"Sparks",
         R"({"objectID":127,"savePrevented":false,"isPaused":false,"isPlaying":"yes","currentTime":1})",
         "The stored ParticleSystemData of 'Sparks' (constant ID 127) has no true or false isPaused and "
         "isPlaying"},
        {"Sparks",
         R"({"objectID":127,"savePrevented":false,"isPaused":false,"isPlaying":true,"currentTime":-3})",
         "no time of 0 or more"},
        {"Sparks", R"({"objectID":127,"savePrevented":false,"isPau)", "ParticleSystemData"},
        {"Floor", R"({"objectID":124,"savePrevented":false,"_linkedIDs":"999"})",
         "names the hole 999, which is not a polygon collider in its scene"},
        {"Floor", R"({"objectID":124,"savePrevented":false,"_linked)", "is not a NavMesh2DData record"},
    };
    for (const Corrupt& c : cases) {
        auto* door = Find("Door")->GetComponent<Hotspot>();
        const auto* guard = Find("Guard");
        const auto* talk = Find("Talk")->GetComponent<Conversation>();
        // Read before the record is loaded, so the check below compares against the guard's
        // position at that moment.
        const Engine::Vector3 guardAt = guard->GetTransform().GetPosition();
        // A new capture for each row, so a message logged for an earlier row cannot satisfy this
        // one.
        Engine::ScopedLogCapture capture;
        std::vector<Remember*> remembers;
        // Collected through the base class, so the row need not know which remember component the
        // object has; each one found is given the record.
        Find(c.object)->GetComponents<Remember>(remembers);
        for (Remember* remember : remembers)
            remember->LoadData(c.record);
        EXPECT_TRUE(capture.Contains(c.message)) << c.record;
        // The same objects are checked after every row, whichever object the row addressed, so a
        // stray change shows up with the record that caused it.
        EXPECT_TRUE(door->IsOn()) << c.record;
        EXPECT_FALSE(door->useButtons[1].isDisabled) << c.record;
        EXPECT_EQ(guard->GetTransform().GetPosition(), guardAt) << c.record;
        EXPECT_TRUE(talk->options[0].isOn) << c.record;
        EXPECT_EQ(Find("Chime")->GetComponent<Sound>()->relativeVolume, 1.0f) << c.record;
        const auto* steps = Find("Steps")->GetComponent<FootstepSounds>();
        // One of the Steps rows pairs an unknown walking clip with the existing running clip
        // Step2. Run1 must still be in place, so one bad list holds back the other too.
        EXPECT_TRUE(steps->footstepSounds.size() == 1 &&
                    steps->footstepSounds[0]->GetResourceName() == "Sounds/Step1" &&
                    steps->runSounds.size() == 1 && steps->runSounds[0]->GetResourceName() == "Sounds/Run1")
            << c.record;
        // The emitter is not playing before the load, so the row with "isPlaying":true and a time
        // of -3 would show here if its flag were applied.
        EXPECT_FALSE(Find("Sparks")->GetComponent<ParticleEmitter2D>()->IsPlaying()) << c.record;
    }
    EXPECT_TRUE(Find("Floor")->GetComponent<NavigationMesh>()->polygonColliderHoles.empty());
}

// A sub-scene is stored and restored as it closes and opens, without the main scene changing.
TEST_F(LevelStorageTest, ASubSceneIsStoredWhenClosedAndRestoredWhenOpenedAgain) {
    StartGame();
    ASSERT_TRUE(changer->AddSubScene(3));
    // Opening and closing take effect over the next frames, so each request is followed by two.
    RunFrames(2);
    Engine::Scene* attic = changer->GetSubScene(3)->GetScene();
    // Searched among the roots of the sub-scene, because Start has an object named "Chest" as well
    // and a search of the whole world could return that one.
    Engine::SceneObject* chest = attic->FindRoot("Chest");
    ASSERT_NE(chest, nullptr);
    chest->SetName("Open chest");
    ASSERT_TRUE(changer->RemoveScene(3));
    RunFrames(2);
    ASSERT_NE(Storage()->GetLevelData(3), nullptr);
    ASSERT_TRUE(changer->AddSubScene(3));
    RunFrames(2);
    ASSERT_NE(changer->GetSubScene(3), nullptr);
    // The scene is fetched from the changer again, as the earlier pointer belonged to the
    // sub-scene that was closed.
    EXPECT_NE(changer->GetSubScene(3)->GetScene()->FindRoot("Open chest"), nullptr);
}

// An empty list has to be stored as empty and applied as such. If empty texts were taken to mean
// that there is no data, the chest would keep the items it has in the scene's content.
TEST_F(LevelStorageTest, AnEmptiedContainerStaysEmpty) {
    StartGame();
    auto* container = Find("Chest")->GetComponent<Container>();
    container->items.clear();
    GoAwayAndBack();
    EXPECT_TRUE(Find("Chest")->GetComponent<Container>()->items.empty());
    const SingleLevelData* data = Storage()->GetLevelData(0);
    ASSERT_NE(data, nullptr);
    // Without this flag the test would also pass if the chest's record were missing and the loop
    // compared nothing.
    bool found = false;
    for (const ScriptData& script : data->allScriptData) {
        // 106 is the constant ID of the chest.
        if (script.objectID == 106) {
            found = true;
            EXPECT_NE(script.data.find(R"("_linkedIDs":"","_counts":"","_IDs":"")"), std::string::npos)
                << script.data;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(LevelStorageTest, AMaterialListLongerThanTheRendererChangesOnlyWhatTheRendererHas) {
    StartGame();
    auto* painting = Find("Painting")->GetComponent<RememberMaterial>();
    Engine::ScopedLogCapture capture;
    // Each stored entry is the type name followed directly by the resource name, so
    // "MaterialMaterials/Glow" stands for "Materials/Glow". The list has three entries; the first
    // becomes the shared material and the surplus ones are ignored.
    painting->LoadData(
        R"({"objectID":108,"savePrevented":false,"_materialIDs":"MaterialMaterials/Glow|MaterialMaterials/Plain|MaterialMaterials/Glow"})");
    const Engine::Material* material =
        Find("Painting")->GetComponent<Engine::SpriteRenderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetResourceName(), "Materials/Glow");
    // A stored name is looked up by exact name only.
    painting->LoadData(R"({"objectID":108,"savePrevented":false,"_materialIDs":"Material../../etc/passwd"})");
    EXPECT_TRUE(capture.Contains("no material is named '../../etc/passwd'"));
    // The unknown name leaves the renderer with the material from the load before it, not with
    // none.
    EXPECT_EQ(
        Find("Painting")->GetComponent<Engine::SpriteRenderer>()->GetSharedMaterial()->GetResourceName(),
        "Materials/Glow");
}

// Playback depends on an order: the clip is set, then prepared, then played, and the test waits a
// few frames where the player needs them.
TEST_F(LevelStorageTest, AVideoComesBackWithItsClipPausedAtItsTime) {
    StartGame();
    auto* player = Find("Screen")->GetComponent<Engine::VideoPlayer>();
    player->clip = ResourceStore()->Load<Engine::VideoClip>("Video/Outro");
    player->Prepare();
    RunFrames(2);
    ASSERT_TRUE(player->IsPrepared());
    player->Play();
    RunFrames(2);
    ASSERT_TRUE(player->IsPlaying());
    // Moves to 3 seconds, well away from the time reached by playing for two frames, so the
    // restored time cannot match by chance.
    player->SetTime(3.0);
    player->Pause();
    GoAwayAndBack();
    // The returning player has to prepare its clip again before its time can be restored, so two
    // frames pass first.
    RunFrames(2);
    auto* back = Find("Screen")->GetComponent<Engine::VideoPlayer>();
    ASSERT_NE(back->clip.Get(), nullptr);
    EXPECT_EQ(back->clip.Get()->GetResourceName(), "Video/Outro");
    EXPECT_TRUE(back->IsPaused());
    EXPECT_NEAR(back->GetTime(), 3.0, 1e-6);
}

TEST_F(LevelStorageTest, AMalformedAnimatorStateIsSkippedWithAWarning) {
    StartGame();
    Engine::ScopedLogCapture capture;
    // Both texts are malformed: the parameter text begins with "x" where the other fields are
    // numbers, and the state text stops after its first field. Each gets a warning of its own.
    Find("Glow")->GetComponent<RememberAnimator>()->LoadData(
        R"({"objectID":111,"savePrevented":false,"controllerID":"","parameterData":"x|1|2|","layerWeightData":"","stateData":"12345|"})");
    EXPECT_TRUE(capture.Contains("animator state data"));
    EXPECT_TRUE(capture.Contains("animator parameter data"));
    const auto* animator = Find("Glow")->GetComponent<Engine::Animator>();
    // These are the values the animator had before the load, so the bad text has changed neither.
    EXPECT_TRUE(animator->GetBool("Lit"));
    EXPECT_EQ(animator->GetInteger("Count"), 2);
}

// A particle system comes back paused with the particles it had, at the time it had played; a
// stopped one comes back stopped.
TEST_F(LevelStorageTest, AParticleSystemComesBackPausedAtItsTime) {
    StartGame();
    auto* sparks = Find("Sparks")->GetComponent<ParticleEmitter2D>();
    sparks->Play();
    // Thirty frames are expected to amount to about 0.5 seconds, which is 60 frames a second; the
    // tolerance of 0.02 is slightly more than one such frame.
    RunFrames(30);
    sparks->Pause();
    const float played = Find("Sparks")->GetComponent<RememberParticleSystem>()->CurrentTime();
    EXPECT_NEAR(played, 0.5f, 0.02f);
    GoAwayAndBack();
    sparks = Find("Sparks")->GetComponent<ParticleEmitter2D>();
    EXPECT_TRUE(sparks->IsPaused());
    // The time alone would not prove that the particles came back, so their number is checked too.
    EXPECT_GT(sparks->GetParticleCount(), 0);
    EXPECT_FLOAT_EQ(Find("Sparks")->GetComponent<RememberParticleSystem>()->CurrentTime(), played);

    // The second trip starts from a stopped emitter and replaces the paused record of the first,
    // so neither state may return.
    sparks->Stop();
    GoAwayAndBack();
    EXPECT_FALSE(Find("Sparks")->GetComponent<ParticleEmitter2D>()->IsPlaying());
    EXPECT_FALSE(Find("Sparks")->GetComponent<ParticleEmitter2D>()->IsPaused());
}

}  // namespace

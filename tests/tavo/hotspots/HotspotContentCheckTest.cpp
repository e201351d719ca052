// `tavo-content check` on hotspots: a scene whose hotspots lack a collider, sit on the wrong layer,
// name no list or a missing one, or a missing marker gets one error for each, naming the object.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/reflect/ContentErrors.h"
#include "tavo/hotspots/HotspotContentCheck.h"

namespace TavoTest {
namespace {

// Writes a small content tree to a temporary directory, runs the hotspot check over it and
// searches the errors it collects. The scene holds one sound hotspot and six that each break one
// rule, so the number of errors and their texts together show that each fault is reported once and
// by object name. The tree has to be complete before the check runs, and it is deleted at the end.
void WriteHotspotCheckFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // check reads it.
    std::ofstream(path) << text;
}

TEST(HotspotContentCheck, ReportsEachBrokenHotspotByObject) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto root =
        std::filesystem::temp_directory_path() / ("hotspot-check-" + std::to_string(::getpid()));
    // Names the layer hotspots must be on. 'WrongLayer' gives no layer and is therefore reported
    // as on 'Default'.
    WriteHotspotCheckFile(root / "resources/Managers/SettingsManager.json",
                          R"({"type": "SettingsManager", "hotspotLayer": "Hotspot"})");
    // Gives 'MissingAsset' one list that exists, so of its two buttons only the one naming
    // Lists/Gone is an error.
    WriteHotspotCheckFile(root / "resources/Lists/Real.json", R"({"type": "ActionListAsset"})");
    WriteHotspotCheckFile(root / "scenes/Room.json", R"({"objects": [
      {"name": "Good", "layer": "Hotspot", "components": [{"type": "BoxCollider2D"},
        {"type": "Hotspot", "provideUseInteraction": true, "useButtons": [{"interaction": "Good/Use"}]}],
       "children": [{"name": "Use", "components": [{"type": "Interaction"}]}]},
      {"name": "NoCollider", "layer": "Hotspot", "components": [{"type": "Hotspot"}]},
      {"name": "WrongLayer", "components": [{"type": "CircleCollider2D"}, {"type": "Hotspot"}]},
      {"name": "NoList", "layer": "Hotspot", "components": [{"type": "BoxCollider2D"},
        {"type": "Hotspot", "provideLookInteraction": true, "lookButton": {}}]},
      {"name": "MissingList", "layer": "Hotspot", "components": [{"type": "BoxCollider2D"},
        {"type": "Hotspot", "provideUseInteraction": true, "useButtons": [{"interaction": "Nowhere"}]}]},
      {"name": "MissingAsset", "layer": "Hotspot", "components": [{"type": "BoxCollider2D"},
        {"type": "Hotspot", "interactionSource": "AssetFile", "provideUseInteraction": true,
         "useButtons": [{"assetFile": "Lists/Real"}, {"assetFile": "Lists/Gone"}]}]},
      {"name": "NoMarker", "layer": "Hotspot", "components": [{"type": "BoxCollider2D"},
        {"type": "Hotspot", "walkToMarker": "Good"}]}
    ]})");
    Engine::ContentErrors errors;
    Tavo::CheckHotspotContent(root, errors);
    std::string all;
    for (const auto& error : errors.All())
        all += error.pointer + ": " + error.message + "\n";
    // The exact count also catches a second error for the same fault, which the text searches
    // below would miss.
    EXPECT_EQ(errors.All().size(), 6u) << all;
    for (const char* expected : {"'NoCollider' has no 2D collider", "'WrongLayer' is on layer 'Default'",
                                 "'NoList' has an interaction that names no list",
                                 "'MissingList' names the interaction list 'Nowhere'",
                                 "'MissingAsset' has an interaction whose list asset 'Lists/Gone'",
                                 "'NoMarker' names the walk-to marker 'Good'"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    // The search includes "Hotspot on" because the bare name 'Good' does occur, in the error about
    // NoMarker's walk-to marker.
    EXPECT_EQ(all.find("Hotspot on 'Good'"), std::string::npos) << all;
    // Indexes count from 0: object 1 is 'NoCollider', and its component 0 is the Hotspot.
    EXPECT_NE(all.find("/objects/1/components/0"), std::string::npos) << all;
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace TavoTest

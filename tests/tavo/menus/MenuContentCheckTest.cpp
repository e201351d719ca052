// `tavo-content check` on menus that name what does not exist: a scene canvas no scene has, a
// missing canvas template, a bound object or slot not below the canvas, a cross-fade to a missing
// menu and a missing action-list asset, each with the manager's file and pointer; the sample's
// menus check clean.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ContentCheck.h"
#include "engine/log/ScopedLogCapture.h"

namespace TavoTest {
namespace {

std::filesystem::path MenuCheckSourceDir() {
    const char* source = std::getenv("TAVO_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".");
}

TEST(MenuContentCheckTest, EveryMissingNameIsReportedWithItsPointer) {
    Engine::ScopedLogCapture log;
    const Engine::ContentErrors errors =
        App::CheckContentFolder(MenuCheckSourceDir() / "tests/fixtures/menus/broken");
    struct Expected {
        const char* pointer;
        const char* message;
    };
    const Expected expected[] = {
        {"/menus/0/elements/0/linkedUiID",
         "menu 'Pause', element 'Resume': no object below the menu's canvas has the constant ID 999"},
        {"/menus/0/elements/1/switchMenuTitle",
         "menu 'Pause', element 'Switch' cross-fades to the menu 'Nowhere', which does not exist"},
        {"/menus/0/elements/2/uiSlots/1",
         "menu 'Pause', element 'Items': no object below the menu's canvas has the slot's constant ID 998"},
        {"/menus/0/elements/3/uiSlots/0",
         "menu 'Pause', element 'Options': no object below the menu's canvas has the slot's constant ID 997"},
        {"/menus/1/canvasID", "menu 'Floating': no object of any scene has the canvas's constant ID 777"},
        {"/menus/2/canvasTemplate",
         "menu 'Templated' names the canvas template 'Templates/Missing', which does not exist"},
        {"/menus/0/actionListOnTurnOn", "no resource named 'Lists/Missing' (expected a ActionListAsset)"},
    };
    for (const Expected& entry : expected) {
        bool found = false;
        for (const Engine::ContentError& error : errors.All()) {
            found = found || (error.pointer == entry.pointer && error.message == entry.message &&
                              error.file.find("Managers/MenuManager.json") != std::string::npos);
        }
        EXPECT_TRUE(found) << entry.pointer << ": " << entry.message;
    }
    EXPECT_EQ(errors.Count(), std::size(expected));
}

TEST(MenuContentCheckTest, TheSampleMenusCheckClean) {
    Engine::ScopedLogCapture log;
    const Engine::ContentErrors errors = App::CheckContentFolder(MenuCheckSourceDir() / "content/sample");
    EXPECT_TRUE(errors.Empty()) << (errors.Empty() ? "" : errors.All().front().message);
}

}  // namespace
}  // namespace TavoTest

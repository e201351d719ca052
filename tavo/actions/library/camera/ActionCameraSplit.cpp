/*
 * Sets up or removes a view made of two game cameras. AssignValues resolves both cameras, and Run
 * clears the present split before it builds a new one, as an overlay or as two areas. The work is
 * handed to the main camera in one call to Run, which returns 0 and so does not hold the list.
 */
#include "tavo/actions/library/camera/ActionCameraSplit.h"

#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionCameraSplit::ActionCameraSplit() {
    category = ActionCategory::Camera;
    title = "Split-screen";
    description =
        "Displays two cameras on the screen at once, arranged either horizontally or vertically. Which "
        "camera is "
        "the 'main' (i.e. which one responds to mouse clicks) can also be set.";
}

void ActionCameraSplit::AssignValues(ParameterList* parameters) {
    runtimeCam1_ = AssignFile<_Camera>(parameters, parameterID1, constantID1, cam1.Get());
    runtimeCam2_ = AssignFile<_Camera>(parameters, parameterID2, constantID2, cam2.Get());
}

float ActionCameraSplit::Run() {
    MainCamera* main = KickStarter::mainCamera();
    if (!main)
        return 0.0f;
    // Removal comes before the checks below, so a missing camera also leaves the screen without a
    // split.
    main->RemoveSplitScreen();
    if (turnOff || !runtimeCam1_ || !runtimeCam2_)
        return 0.0f;
    // An overlay uses neither the split amounts nor mainIsTopLeft: camera 1 becomes the game
    // camera and camera 2 goes in the box.
    if (orientation == CameraSplitOrientation::Overlay) {
        main->SetGameCamera(runtimeCam1_);
        main->SetBoxOverlay(runtimeCam2_, overlayRect);
        return 0.0f;
    }
    const float amount1 = splitAmount1;
    // Amounts of 0.7 and 0.6 add up to 1.3, so the second becomes 0.3 while the first stays. The
    // defaults add up to 0.98 and pass unchanged.
    const float amount2 = splitAmount1 + splitAmount2 > 1.0f ? 1.0f - splitAmount1 : splitAmount2;
    // The camera that takes taps is passed first, so clearing mainIsTopLeft swaps the two cameras
    // as well as changing the flag.
    if (mainIsTopLeft)
        main->SetSplitScreen(runtimeCam1_, runtimeCam2_, orientation, true, amount1, amount2);
    else
        main->SetSplitScreen(runtimeCam2_, runtimeCam1_, orientation, false, amount1, amount2);
    return 0.0f;
}

void ActionCameraSplit::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("parameterID1", parameterID1);
    v.Field("parameterID2", parameterID2);
    v.Field("constantID1", constantID1);
    v.Field("constantID2", constantID2);
    v.Field("cam1", cam1);
    v.Field("cam2", cam2);
    v.Field("splitAmount1", splitAmount1);
    v.Field("splitAmount2", splitAmount2);
    v.Field("overlayRect", overlayRect);
    v.Field("turnOff", turnOff);
    v.Field("orientation", orientation);
    v.Field("mainIsTopLeft", mainIsTopLeft);
}

}  // namespace Tavo

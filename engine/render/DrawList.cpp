/*
 * Gathers a frame's camera views and overlay items, and orders the overlay only on request. Adding
 * an item just appends it with a float key; sorting is done on pointers, so the stored items keep
 * their call order. Camera views are not sorted here, so they must be added in draw order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

void DrawList::Reset(int screenWidth, int screenHeight) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    cameras_.clear();
    canvas_.clear();
    immediate_.clear();
}

// The returned reference holds only until the next AddCameraView or Reset, since growing the
// vector may move its elements.
CameraView& DrawList::AddCameraView(CameraView view) {
    cameras_.push_back(std::move(view));
    return cameras_.back();
}

void DrawList::AddCanvasItem(int sortOrder, DrawItem item) {
    canvas_.push_back({static_cast<float>(sortOrder), std::move(item)});
}

void DrawList::AddImmediateItem(float depth, DrawItem item) {
    immediate_.push_back({depth, std::move(item)});
}

void DrawList::ClearImmediateItems() {
    immediate_.clear();
}

std::vector<const DrawItem*> DrawList::OverlayInDrawOrder() const {
    std::vector<const Keyed*> canvas;
    canvas.reserve(canvas_.size());
    for (const Keyed& k : canvas_)
        canvas.push_back(&k);
    std::stable_sort(canvas.begin(), canvas.end(),
                     [](const Keyed* a, const Keyed* b) { return a->key < b->key; });

    std::vector<const Keyed*> immediate;
    immediate.reserve(immediate_.size());
    for (const Keyed& k : immediate_)
        immediate.push_back(&k);
    // The comparison is reversed from the canvas one: depths 5, 0, 5 draw as first 5, second 5,
    // then 0 on top.
    std::stable_sort(immediate.begin(), immediate.end(),
                     [](const Keyed* a, const Keyed* b) { return a->key > b->key; });

    std::vector<const DrawItem*> order;
    order.reserve(canvas.size() + immediate.size());
    for (const Keyed* k : canvas)
        order.push_back(&k->item);
    for (const Keyed* k : immediate)
        order.push_back(&k->item);
    return order;
}

}  // namespace Engine

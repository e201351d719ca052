#pragma once
// A 64-bit digest of everything a draw list shows: screen size, camera views (viewport, clear,
// background), every item's shape, colour, clip, texture (by instance and pixel version, filter
// and wrap) and material shading (tint, dissolve), text runs. Two frames with the same digest
// draw the same pixels, so a window can skip drawing (and presenting) a frame that did not change.
// Costs one pass over the items; no allocation beyond the overlay order.

#include <cstdint>

namespace Engine {

class DrawList;

std::uint64_t DrawListFingerprint(const DrawList& list);

}  // namespace Engine

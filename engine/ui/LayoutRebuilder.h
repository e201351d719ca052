#pragma once
// Runs automatic layout over a subtree. Canvases are laid out this way once per frame (before the
// user-interface events and again before drawing); call ForceRebuildLayoutImmediate when code needs
// the result at once, e.g. to read a panel's height right after changing its text.
//
// Order, over the active objects of the subtree: every ILayoutElement's horizontal input, children
// before parents; every ILayoutController's horizontal layout, parents before children (on one
// object the self controllers first); then the same two steps vertically.

namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine

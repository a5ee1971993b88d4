#pragma once

namespace engine {

class RectTransform;

// Layout rebuilds. A rebuild of a rectangle runs four passes over its subtree: horizontal sizes
// (children before parents), horizontal placement (parents before children, self controllers such as
// a content size fitter before layout groups), then the same two for the vertical axis. Placement
// stops descending at objects without an active layout controller; inactive objects take no part.
class LayoutRebuilder {
public:
    // Rebuilds the layout of `layoutRoot` and its subtree now, so that sizes can be read at once.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Marks the layout containing `rect` for the rebuild at the end of this frame.
    static void MarkLayoutForRebuild(RectTransform* rect);

    // The rectangle whose rebuild covers a change at `rect`: the top of its unbroken chain of parents
    // with an active layout group, or `rect` itself when it has an active layout controller; null when
    // a change there affects no layout.
    static RectTransform* FindLayoutRoot(RectTransform* rect);
};

}  // namespace engine

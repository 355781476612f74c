#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// What a player would see wrong on a screen, read from the tree a dump shows. Every finding
// is one line naming the check, the node and its path from the scene down. The frame is the
// part of the design area the screen shows (ScreenBox::visibleFrame).
class DumpChecks {
public:
    // Over the shown nodes under `root`, in tree order:
    //   stale-outline      a text whose outline copies hold another text than it;
    //   off-frame-touch    a node that takes touches wholly outside the frame, or partly
    //                      where a player sees it cut, held by no scroll or clipping view
    //                      (whose content may lie outside it);
    //   missing-picture    a picture no search path (nor the sprite-frame cache) holds;
    //   oversized-picture  a picture more than twice the frame (or the design area, where the
    //                      frame shows less of it) wide or tall, held by no scroll or clipping
    //                      view;
    //   piled-texts        two texts, neither inside the other, whose seen parts overlap by
    //                      over 30 % of the smaller;
    //   off-frame-text     a text reaching outside the frame, in no scroll view;
    //   cut-picture        a picture taking no touches partly outside the frame, held by no
    //                      scroll or clipping view, that is no background meant to fill it;
    // what a screen moves through the window itself (`WindowScroller`) counts as held by a
    // scroll view only while it lies wholly off the frame;
    // and where the screen is one a player is left on (`When::Ending`: the run's end, a
    // widget's entrance):
    //   under-give-up      a screen under the link's give-up pop-up; one a player answers
    //                      mid-run is the game doing right.
    // A node on its way (an action that ends runs on it or a parent) is judged where it
    // comes to rest, by no check of the frame nor of piled texts.
    // After these, the checks of SeenChecks (covered, blank-button, alike-tabs, empty-picture,
    // own-name) and of PaintedCheck:
    //   bare-frame         a screen with a background whose opaque pictures and colour panels,
    //                      its pop-ups' among them, leave part of the frame unpainted.
    enum class When { Running, Ending };
    // With the checks of SeenChecks after these. A stop asked meanwhile (`stop` set to a
    // signal's number) ends them at once, with no findings.
    static std::vector<std::string> findings(engine::Node* root, const engine::Rect& frame,
                                             When when = When::Running, const std::atomic<int>* stop = nullptr);
};

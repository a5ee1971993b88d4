#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Sprite;

// Reads what a player sees on the screen canvases from the UI state (not from pixels) and reports what
// keeps a person from reading a screen or pressing what they need on it, at the 1080 x 1920 screen the UI
// lays out for:
// - a text drawn smaller than kMinTextPixels, or wrapped into a box narrower than kMinWrapWidth;
// - a text cut by its box (lines that do not fit, a word broken between its letters even at the smallest
//   size it is drawn at, measured as the front end draws it where one is installed: DrawnTextWidth) or
//   overflowing it;
// - a text that shows a language key, a missing-key marker or an object's name instead of a text; a
//   numbered copy ("Hero 3", "Day 12") that reads only the name its copies share ("Hero", "Day"), which
//   no table text makes its own;
// - many sibling controls of different names (the days of a calendar, the tabs of a bar) that all read
//   one and the same text, where each should show its own;
// - a control a player can press that shows no label and no picture of its own;
// - the popup on top that is drawn under another canvas, does not take the taps at its centre, or
//   reaches outside the screen;
// - a control whose taps (at its centre) go to another control lying over it;
// - a list (a scroll view whose content lays out rows) that shows none of its rows and no text saying why;
// - a control whose press does nothing a player can see: a button or toggle with no listener bound and no
//   component of its own taking the pointer, a slider without its handle or its fill, a text field
//   without a face to tap, a text for what is typed or a placeholder; a popup that shows nothing but its
//   back and its close;
// - two texts drawn on one another; a control partly under another one that takes its taps where they
//   meet; a picture that names nothing (no caption and no words on it or beside it).
// Only what is drawn counts: an inactive or disabled object, one faded out by its canvas groups or drawn
// fully transparent, and what lies outside its masks and scroll viewports are not looked at. Canvases in
// world space (bars over figures) are left out.
class ScreenCheck {
public:
    static constexpr float kMinTextPixels = 26.0f;
    static constexpr float kMinWrapWidth = 200.0f;
    static constexpr float kScreenWidth = 1080.0f;
    static constexpr float kScreenHeight = 1920.0f;

    struct Fault {
        std::string path;  // the object's names from the scene root, joined by "/"
        std::string what;
    };

    // Whether a text that reads like its object's name is the language table's text for that object (a
    // "Claim" button labelled "Claim" in the chosen language), which is a text, not a name shown instead.
    using TableText = std::function<bool(const GameObject& textObject, std::string_view shown)>;

    // The name written inside a picture that has no art, empty when there is none.
    using Caption = std::function<std::string(const Sprite& sprite)>;

    // The faults of the screen shown now; `topPopup` is the panel on top of the popup stack (null when
    // none is open). Pictures are named by `captionOf`, or without it by the captions the painters write
    // (SpriteCaption).
    static std::vector<Fault> Check(const GameObject* topPopup, const TableText& fromTable = {},
                                    const Caption& captionOf = {});

    // A digest of what is seen on the screen canvases (each seen graphic's place, colour, picture and
    // text, the digits of texts left out so that a running clock does not count): while it stays the same
    // from frame to frame, the screen's fades and openings are done.
    static uint64_t Look();

    // Whether anything under `root` (itself included) is seen on the screen now.
    static bool Shows(const GameObject& root);

    // Whether a shown text is a key, a missing-key marker or a widget's default text rather than words
    // for a player: "[ERROR KEY Foo]", "UI_Castle_Button", "EN,SYSTEM_6", "New Text".
    static bool LooksLikeKey(std::string_view text);
    // The object's names from the scene root, joined by "/".
    static std::string PathOf(const GameObject* go);
};

}  // namespace engine

/*
 * Names a number by hanging a caption text under it and sharing the number's box between the two.
 * Both public calls go through CaptionOf, which finds or makes the caption, places it and realigns
 * the number. They differ in the words: one hands a key to LocalizedText, the other writes plain
 * text. The caption is looked up by its object name, so a repeated call reuses it.
 */
#include "content/scenes/number_names.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/localisation/localized_text.h"

namespace content::scenes {

namespace {

enum class Column { Left, Centre, Right };

// Keeps just the horizontal part of an alignment, so that moving the number up or down leaves it
// on its side: UpperRight and LowerRight both give Right. Anchors not listed count as Centre.
Column ColumnOf(engine::TextAnchor alignment) {
    switch (alignment) {
        case engine::TextAnchor::UpperLeft:
        case engine::TextAnchor::MiddleLeft:
        case engine::TextAnchor::LowerLeft:
            return Column::Left;
        case engine::TextAnchor::UpperRight:
        case engine::TextAnchor::MiddleRight:
        case engine::TextAnchor::LowerRight:
            return Column::Right;
        default:
            return Column::Centre;
    }
}

engine::TextAnchor Top(Column column) {
    return column == Column::Left    ? engine::TextAnchor::UpperLeft
           : column == Column::Right ? engine::TextAnchor::UpperRight
                                     : engine::TextAnchor::UpperCenter;
}

engine::TextAnchor Bottom(Column column) {
    return column == Column::Left    ? engine::TextAnchor::LowerLeft
           : column == Column::Right ? engine::TextAnchor::LowerRight
                                     : engine::TextAnchor::LowerCenter;
}

// The caption object under `value`, placed for `place`, with its text widget.
engine::Text* CaptionOf(engine::Text* value, int32_t fontSize, CaptionPlace place) {
    engine::Transform* box = value->gameObject()->transform();
    engine::Transform* found = box->Find(kNumberCaptionName);
    engine::GameObject* object =
        found ? found->gameObject()
              : engine::GameObject::Create<engine::RectTransform>(kNumberCaptionName, box);
    auto* rect = object->GetComponent<engine::RectTransform>();
    auto* caption = object->GetComponent<engine::Text>();
    if (!caption) caption = object->AddComponent<engine::Text>();
    // Must be read before the branches below overwrite value->alignment. A number at MiddleLeft
    // becomes LowerLeft under an Above caption, and a second Above call still reads Left from it.
    const Column column = ColumnOf(value->alignment);
    if (place == CaptionPlace::Above) {
        rect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetPivot(engine::Vector2(0.5f, 1.0f));
        // The anchors span the top edge and the pivot is at the top, so the strip hangs down from
        // that edge. A font size of 26 gives a strip about 34.7 high.
        rect->SetSizeDelta(engine::Vector2(0.0f, static_cast<float>(fontSize) * 4.0f / 3.0f));
        caption->alignment = Top(column);
        value->alignment = Bottom(column);
    } else {
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetPivot(engine::Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        // Both texts fill the same box here, so the opposite alignments are what keeps them apart.
        caption->alignment = engine::TextAnchor::MiddleLeft;
        value->alignment = engine::TextAnchor::MiddleRight;
    }
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    caption->fontSize = fontSize;
    // A softer shade of the number's own colour: the name reads as belonging to it, the number stands out.
    caption->color = engine::Color(value->color.r, value->color.g, value->color.b, value->color.a * 0.8f);
    // The caption lies over the number's box and must not catch taps meant for what is beneath.
    caption->raycastTarget = false;
    caption->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return caption;
}

}  // namespace

engine::Text* NameNumber(engine::Text* value, const std::string& key, int32_t fontSize, CaptionPlace place) {
    engine::Text* caption = CaptionOf(value, fontSize, place);
    auto* localized = caption->gameObject()->GetComponent<LocalizedText>();
    if (!localized) localized = caption->gameObject()->AddComponent<LocalizedText>();
    localized->SetKey(key);
    return caption;
}

engine::Text* NameNumberWith(engine::Text* value, const std::string& words, int32_t fontSize,
                             CaptionPlace place) {
    engine::Text* caption = CaptionOf(value, fontSize, place);
    caption->text = words;
    return caption;
}

}  // namespace content::scenes

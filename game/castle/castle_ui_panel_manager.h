#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/castle/collection_panel.h"
#include "game/castle/story_replay_panel.h"

// The castle's panels: collection and story replay.
class CastleUIPanelManager : public engine::Behaviour {
public:
    static CastleUIPanelManager* instance;

    engine::Ref<CollectionPanel> collectionPanel;
    engine::Ref<StoryReplayPanel> storyReplayPanel;
    // The side story the replay panel was last opened on.
    std::optional<int32_t> selectedSubStory;

    // Opens the story replay panel with side story idx selected.
    void MoveToSubStory(int32_t idx);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The popup close routes 3 to 7 of the castle's panels.
    void CloseRoute(int32_t closeIdx);
};

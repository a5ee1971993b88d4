#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/castle/collection_panel.h"
#include "game/castle/screens/castle_webtoon_panel.h"
#include "game/castle/story_replay_panel.h"

// The castle's interface layers (the 2D overlay and the collection's 3D preview layer) and the three
// buttons of its screens: the comic list, the collection and the story replay. Each screen is made from
// its template the first time its button is used and kept for the visit.
class CastleUIPanelManager : public engine::Behaviour {
public:
    static CastleUIPanelManager* instance;

    static constexpr const char* kWebtoonPanelPath = "TarnhallCastle/Panel/Webtoon Panel";
    static constexpr const char* kCollectionPanelPath = "TarnhallCastle/Panel/Collection Panel";
    static constexpr const char* kStoryReplayPanelPath = "TarnhallCastle/Panel/Story Replay Panel";

    engine::Ref<engine::GameObject> twoDimensionPanelParnet;
    engine::Ref<engine::GameObject> threeDimensionPanelParent;
    engine::Ref<engine::GameObject> webtoonPanelParent;
    engine::Ref<CastleWebtoonPanel> webtoonPanel;
    engine::Ref<engine::GameObject> collectionPanelParent;
    engine::Ref<CollectionPanel> collectionPanel;
    engine::Ref<engine::GameObject> storyReplayPanelParent;
    engine::Ref<StoryReplayPanel> storyReplayPanel;
    engine::Ref<engine::GameObject> storyReplayButton;
    engine::Ref<engine::GameObject> storyReplayRed;

    // A side story's reward skin is still to be earned: (hero 8 owned, skin 12 not) or (hero 13 owned,
    // skin 22 not). Shows the red badge exactly then.
    bool CanOnRedSubStoryButton();
    void TouchWebtoonButton();
    void TouchCollcectionButton();
    void TouchStoryButton();
    void OnThreeDimensionPanle();
    void OffThreeDimensionPanle();
    void OnTwoDimensionPanel();
    void OffTwoDimensionPanel();
    // The arrival from the hero-skin screen: the story replay with side story _idx touched.
    void MoveToSubStory(int32_t _idx);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The popup close routes 3 to 7 of the castle's screens.
    void CloseRoute(int32_t closeIdx);
};

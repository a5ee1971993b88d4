#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/events/sub_story_mission_slot.h"
#include "game/lobby_core/remain_time_label.h"

// The lobby panel of the side-story event: the tokens earned in the survival side story, the remaining
// time and the milestone rewards, each claim confirmed by the backend.
class SubStoryPanelManager : public engine::Behaviour {
public:
    static constexpr int32_t kMissions = 11;
    static constexpr int32_t kTokenCap = 1000;
    static constexpr const char* kLobbyStoryPath = "Survival/Sub Story Panel_Lobby";
    static engine::DateTime EndDate() { return engine::DateTime(2023, 2, 1, 6, 0, 0); }
    // The token label: the count below 1000, else 1000 with the max mark.
    static std::string TokenLabel(int32_t tokens);
    // The (atlas, sprite) of mission m's reward picture.
    static std::pair<int32_t, int32_t> RewardSprite(int32_t m);

    engine::Ref<engine::Text> myTokenText;
    std::vector<engine::Ref<SubStoryMissionSlot>> missionSlots;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<RemainTimeLabel> remainTime;
    std::array<engine::Ref<engine::Text>, 3> detail_texts;
    engine::Ref<engine::GameObject> subStoryManager;
    std::array<std::string, kMissions> reward_amounts;

    void OpenPanel(bool first);
    void TouchStartButton();
    void Achieve_Reward_Server(int32_t i);
    std::shared_ptr<engine::Sprite> Get_Reward_Image(int32_t m) const;
    // Shows every row in the state the record gives it: claimed, reached or still ahead.
    void Set_Mission_Rows();
    void ClosePanel() {}
    void Set_Mission() {}
    void TouchAchieveButton() {}

protected:
    void Awake() override;
};

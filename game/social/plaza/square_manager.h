#pragma once

#include <chrono>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/net/room_client.h"
#include "game/social/plaza/plaza_rules.h"
#include "game/social/plaza/square_player_controller.h"
#include "game/social/plaza/square_user_info.h"

// The plaza scene's manager (room part): releases the room's held messages when the scene starts, spawns
// the own avatar, makes the copies of the others' avatars, streams the own position ten times a second
// and runs the plaza protocol's calls. Every call is checked before it acts (plaza_rules::CheckCall);
// one that does not fit is dropped and logged. Players are known by their seat.
class SquareChatManager;
class PopupFade;
class SquareUserInfoManager;
class SquareHeroInfoManager;

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class SquareManager : public engine::Behaviour, public engine::RoomListener {
public:
    static SquareManager* instance;

    engine::Ref<SquareChatManager> chatManager;
    // The manager's own view of the room; nothing is sent through it.
    engine::RoomClient* Manager_PV = nullptr;
    // The small name popup over a touched avatar or chat line.
    engine::Ref<PopupFade> squareUserInfoPanel;
    engine::Ref<engine::RectTransform> squareUserInfoRectTf;
    engine::Ref<engine::Text> squareUserInfoName;
    engine::Ref<SquareUserInfoManager> squareUserInfoManager;
    // The picked player's hero summary and stat details.
    engine::Ref<PopupFade> heroInfoPanel, heroInfoDetailPanel;
    engine::Ref<SquareHeroInfoManager> heroInfoManager;

    // The players in the room by seat, from their "set_userindex" until they leave.
    std::map<int32_t, Square_user_info> square_info;
    SquareHeroInfo selectedHeroInfo;
    Square_user_info selectedUserInfo;
    // The emote panel with its animation controller (triggers "On" and "Off"), and the sit button, which
    // shows sprite 0 while seated and sprite 1 while standing.
    engine::Ref<engine::GameObject> emoji_pannel;
    engine::Ref<engine::Animator> emotionAnimationController;
    engine::Ref<engine::Image> sitButtonImage;
    std::vector<std::shared_ptr<engine::Sprite>> sitSprites;
    bool seatedButton = false;
    // How often the own position is written (the room's serialisation rate).
    float positionInterval = 0.1f;

    SquarePlayerController* MyCharacterSC() const { return myCharacter_.get(); }
    SquarePlayerController* Avatar(int32_t seat) const;
    // The entry of a seated nickname, or null.
    const Square_user_info* InfoByName(const std::string& name) const;
    int64_t DroppedCalls() const { return droppedCalls_; }

    // The emote button: opens or closes the emote panel, only while the own avatar can move.
    void click_emote();
    // One emote button per number: closes the panel and plays the emote on every client.
    void set_emote(int32_t emote);
    void set_seat();
    void ExitSqure();
    // Shows a text in the own avatar's talk bubble on this client only.
    void SetPlayerTalk(const std::string& text);
    void UpdateSitButton(bool sitting);
    void SetSelectedUserInfo(const std::string& name);
    // Selects a seated player and opens the name popup for it at a screen point; nothing for a name the
    // room does not hold.
    void OpenSquareChatDetail(const engine::Vector2& screenPosition, const std::string& name);
    // The name popup's profile button: the selected player's public profile.
    void OpenSelectedUserInfo();
    // The popup's hero button and the summary's detail button; both only once the selected player's stat
    // record has arrived.
    void OpenSelectedHeroInfo();
    void OpenSelectedHeroInfoDetail();

    // Room events (through SquareConnectionManager).
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& player) override;
    void OnInstantiate(const engine::RoomPlayer& owner, const std::string& path,
                       const engine::RoomVector& position) override;
    void OnRemoteCall(const engine::RoomPlayer& sender, const std::string& name,
                      const engine::RoomArgs& args) override;
    void OnPosition(const engine::RoomPlayer& sender, const engine::RoomVector& position) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateCharacter();
    SquarePlayerController* MakeAvatar(const std::string& path, const engine::Vector3& position);
    plaza_rules::PlazaLimits Limits() const;
    void Run(const engine::RoomPlayer& sender, SquarePlayerController* avatar,
             const plaza_rules::PlazaCall& call);
    void Drop(const std::string& why);

    engine::Ref<SquarePlayerController> myCharacter_;
    std::map<int32_t, engine::Ref<SquarePlayerController>> avatars_;
    float positionTimer_ = 0.0f;
    std::chrono::steady_clock::time_point lastPositionSent_{};
    int64_t droppedCalls_ = 0;
};

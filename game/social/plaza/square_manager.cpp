/*
 * Keeps the plaza scene in step with the shared room: it spawns and announces the own avatar,
 * reports its position, and applies what the room delivers about other players. Awake registers
 * this object for room events, and Start then creates the avatar. Avatars and user records live in
 * two maps keyed by seat. A record is created by set_userindex and completed by set_stat, so those
 * calls must arrive in that order. The popup and info panels work on a copied selection that has
 * to be set before they open.
 */
#include "game/social/plaza/square_manager.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/social/plaza/square_chat_manager.h"
#include "game/social/plaza/square_connection_manager.h"
#include "game/social/plaza/square_hero_info_manager.h"
#include "game/social/plaza/square_joystick.h"
#include "game/social/plaza/square_user_info_manager.h"

SquareManager* SquareManager::instance = nullptr;

namespace {

// Null without a connection manager, so callers test the result before using it.
engine::RoomClient* Room() {
    return SquareConnectionManager::instance ? SquareConnectionManager::instance->Room() : nullptr;
}

engine::Vector3 ToVector(const engine::RoomVector& v) {
    return engine::Vector3(v[0], v[1], v[2]);
}

// Where the own avatar appears: drawn from this installation's own sequence, kept in the stored settings,
// so that players of different devices do not all stand on one spot; the run's seeded draws are left as
// they are.
engine::Vector3 SpawnPoint() {
    constexpr std::string_view kKey = "Plaza_Spawn_Draw";
    auto state = static_cast<uint32_t>(engine::PlayerPrefs::GetInt(kKey, 0));
    // Zero stands for "nothing stored yet" and takes a seed from the device. Setting the lowest
    // bit keeps the seed itself from being zero.
    if (state == 0) state = std::random_device{}() | 1u;
    std::mt19937 draw(state);
    // Ranges as the engine's integer draws take them: the upper end is left out.
    std::uniform_int_distribution<int32_t> xs(plaza_rules::kSpawnMinX, plaza_rules::kSpawnMaxX - 1);
    std::uniform_int_distribution<int32_t> zs(plaza_rules::kSpawnMinZ, plaza_rules::kSpawnMaxZ - 1);
    // Two separate statements fix the order of the draws; as arguments of one call their order
    // would be unspecified.
    const int32_t x = xs(draw);
    const int32_t z = zs(draw);
    // A third draw becomes the next visit's seed, so the spot changes between visits. The lowest
    // bit is set again because a stored zero would read as unset.
    engine::PlayerPrefs::SetInt(kKey, static_cast<int32_t>(draw() | 1u));
    return engine::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z));
}

}  // namespace

void SquareManager::Awake() {
    // When the claim fails, this object leaves before touching roomEvents, so the registered
    // receiver stays in place.
    if (!engine::ClaimInstance(instance, this)) return;
    if (SquareConnectionManager::instance) SquareConnectionManager::instance->roomEvents = this;
}

void SquareManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // Only its own registration is withdrawn; if another manager has registered meanwhile, that
    // one stays.
    if (SquareConnectionManager::instance && SquareConnectionManager::instance->roomEvents == this)
        SquareConnectionManager::instance->roomEvents = nullptr;
}

void SquareManager::Start() {
    Manager_PV = Room();
    if (engine::RoomClient* room = Room()) room->SetDispatch(true);
    CreateCharacter();
    // Reached even when CreateCharacter returned early for lack of a room or a player, so the
    // loading still gets its end request.
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void SquareManager::Update() {
    engine::RoomClient* room = Room();
    if (!room || !room->InRoom() || !myCharacter_) return;
    // Unscaled time keeps the reports going when the game's time scale is lowered or zero.
    positionTimer_ += engine::Time::unscaledDeltaTime();
    if (positionTimer_ < positionInterval) return;
    // The rate holds in wall time too: a client that runs its frames faster than real time (headless)
    // still sends at most ten positions a second.
    const auto now = std::chrono::steady_clock::now();
    // The timer is not reset when this test fails, so the next frame tries again instead of
    // waiting another full interval.
    if (now - lastPositionSent_ < std::chrono::duration<float>(positionInterval)) return;
    lastPositionSent_ = now;
    positionTimer_ = 0.0f;
    const engine::Vector3 p = myCharacter_->transform()->position();
    room->SendPosition({p.x, p.y, p.z});
}

SquarePlayerController* SquareManager::Avatar(int32_t seat) const {
    const auto it = avatars_.find(seat);
    return it == avatars_.end() ? nullptr : it->second.get();
}

// Searches all records for an exact match and returns the first one met. The pointer leads into
// square_info, so it must not be kept across a change to that map.
const Square_user_info* SquareManager::InfoByName(const std::string& name) const {
    for (const auto& [seat, info] : square_info)
        if (info.nickName == name) return &info;
    return nullptr;
}

SquarePlayerController* SquareManager::MakeAvatar(const std::string& path, const engine::Vector3& position) {
    engine::GameObject* object = nullptr;
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
        object = engine::Instantiate(*prefab, position, engine::Quaternion::identity);
    } else {
        // A template not authored: a bare avatar still carries the player's records.
        object = engine::GameObject::Create(path);
        object->transform()->SetPosition(position);
    }
    // SquareHeroSelectPanel accepts a hit only on an object with this tag, so an avatar without it
    // could not be picked.
    object->tag = "Player";
    // A template may already carry the controller; adding one only when it is missing avoids a
    // second one on the same object.
    SquarePlayerController* avatar = object->GetComponent<SquarePlayerController>();
    if (!avatar) avatar = object->AddComponent<SquarePlayerController>();
    return avatar;
}

// Builds the avatar locally first and tells the room afterwards, which is why OnInstantiate
// ignores the local owner. Without a joined room or a player account nothing is created and
// myCharacter_ is not set; the methods that use it test for that.
void SquareManager::CreateCharacter() {
    engine::RoomClient* room = Room();
    PlayerInfo* player = PlayerInfo::instance;
    if (!room || !room->InRoom() || !player) return;
    const userHeroInfo* hero = player->Hero(player->Record().currentHeroIdx);
    // A missing hero record and a hero without a skin are treated alike. Hero 12 then loads
    // "Square/Hero/12", while skin 5 loads "Square/HeroSkin/5".
    const int32_t skin = hero ? hero->heroSkin : -1;
    const std::string path = skin < 0 ? "Square/Hero/" + std::to_string(player->Record().currentHeroIdx)
                                      : "Square/HeroSkin/" + std::to_string(skin);
    const engine::Vector3 position = SpawnPoint();
    SquarePlayerController* avatar = MakeAvatar(path, position);
    const engine::RoomPlayer self = room->LocalPlayer();
    // Set before OnAvatarCreated, which handles other players' copies differently from the own
    // avatar.
    avatar->isMine = true;
    avatar->ownerSeat = self.seat;
    avatar->heroIdx = player->Record().currentHeroIdx;
    avatar->joystick = SquareJoystick::instance;
    avatar->OnAvatarCreated(self.name);
    avatar->_netPos = position;
    myCharacter_ = avatar;
    avatars_[self.seat] = avatar;
    room->Instantiate(path, {position.x, position.y, position.z});
    // Only a hero without a skin announces a chroma. What is sent is the chroma's order and not
    // its id, matching the bound that Limits derives from the same orders.
    if (skin < 0 && hero && hero->hero_chroma >= 0 && DataManager::instance) {
        const auto chroma = DataManager::instance->chromaInfo.find(hero->hero_chroma);
        if (chroma != DataManager::instance->chromaInfo.end())
            room->SendCall("Set_Chroma", engine::RoomTarget::AllBuffered, {chroma->second.chroma_order});
    }
    // The avatar's start: its user index, then its stats.
    room->SendCall("set_userindex", engine::RoomTarget::AllBuffered, {player->Record().userID});
    // The stats must follow the user index: Run drops a set_stat from a seat that has no record
    // yet.
    const SquareHeroInfo& info = player->Record().squareHeroInfo;
    room->SendCall("set_stat", engine::RoomTarget::AllBuffered,
                   {plaza_rules::ret_int_arr(info), plaza_rules::ret_float_arr(info),
                    std::vector<int32_t>(info.equipItemType.begin(), info.equipItemType.end()),
                    std::vector<int32_t>(info.equipItemGrade.begin(), info.equipItemGrade.end()),
                    std::vector<int32_t>(info.equipItemLevel.begin(), info.equipItemLevel.end())});
}

// Derives the bounds for incoming calls from the design data. The chroma bound is exclusive, so a
// highest order of 6 gives 7. Without design data the defaults of PlazaLimits apply.
plaza_rules::PlazaLimits SquareManager::Limits() const {
    plaza_rules::PlazaLimits limits;
    if (!DataManager::instance) return limits;
    for (const auto& [id, chroma] : DataManager::instance->chromaInfo)
        limits.chromaOrders = std::max(limits.chromaOrders, chroma.chroma_order + 1);
    // This is the longest face list of all heroes, so a number within it may still be too high for
    // a particular hero; Run tests that separately.
    for (const auto& [hero, faces] : DataManager::instance->squareHeroFaceInfo)
        limits.emotes = std::max(limits.emotes, static_cast<int32_t>(faces.heroFaceTypes.size()));
    return limits;
}

// Counts and logs a refused call. It returns nothing, which lets the void handlers refuse and
// leave in one statement.
void SquareManager::Drop(const std::string& why) {
    ++droppedCalls_;
    std::fprintf(stderr, "plaza: dropped a call: %s\n", why.c_str());
}

void SquareManager::OnInstantiate(const engine::RoomPlayer& owner, const std::string& path,
                                  const engine::RoomVector& position) {
    if (owner.isLocal) return;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The path comes from another client, and only these two template folders are accepted:
    // "Square/Hero/12" passes, "Other/Square/Hero/12" does not.
    if (path.rfind("Square/Hero/", 0) != 0 && path.rfind("Square/HeroSkin/", 0) != 0)
        return Drop("an avatar of template " + path);
    // A seat may announce an avatar again. The old object is destroyed first, because overwriting
    // the map entry alone would leave it standing in the scene.
    if (SquarePlayerController* old = Avatar(owner.seat)) engine::Destroy(old->gameObject());
    SquarePlayerController* avatar = MakeAvatar(path, ToVector(position));
    avatar->ownerSeat = owner.seat;
    // Another player's copy never blocks this client's avatar (its collider becomes a trigger); it is
    // still picked by touch.
    avatar->OnAvatarCreated(owner.name);
    // Starts the reported position at the spawn point, so it is meaningful before the first
    // OnPosition arrives.
    avatar->_netPos = ToVector(position);
    avatars_[owner.seat] = avatar;
}

void SquareManager::OnRemoteCall(const engine::RoomPlayer& sender, const std::string& name,
                                 const engine::RoomArgs& args) {
    std::string why;
    const std::optional<plaza_rules::PlazaCall> call = plaza_rules::CheckCall(name, args, Limits(), &why);
    if (!call) return Drop(why);
    // The avatar is found through the sender's seat and never through the arguments, so a call
    // acts only on its own sender's avatar.
    SquarePlayerController* avatar = Avatar(sender.seat);
    if (!avatar) return Drop(name + " from seat " + std::to_string(sender.seat) + " without an avatar");
    Run(sender, avatar, *call);
}

void SquareManager::Run(const engine::RoomPlayer& sender, SquarePlayerController* avatar,
                        const plaza_rules::PlazaCall& call) {
    using Kind = plaza_rules::PlazaCallKind;
    switch (call.kind) {
        case Kind::SetChroma:
            avatar->ApplyChroma(call.number);
            break;
        case Kind::SetUserIndex:
            // The avatar's index is refreshed by each call, but the record is created only once,
            // so a repeated call does not wipe stats already stored in it.
            avatar->user_index = call.number;
            // The name is the one the seat was given, whatever the call might claim.
            if (!square_info.count(sender.seat))
                square_info[sender.seat] = Square_user_info(call.number, sender.name);
            break;
        case Kind::SetStat: {
            // The own client's stats are not stored here. SquareHeroSelectPanel does not open the
            // popup for the own avatar either.
            if (sender.isLocal) break;
            const auto entry = square_info.find(sender.seat);
            if (entry == square_info.end()) return Drop("set_stat before set_userindex");
            avatar->myHeroInfo = call.stat;
            entry->second.character_stat = call.stat;
            // This flag is what lets the two hero info panels open for the player.
            entry->second.hasStat = true;
            break;
        }
        case Kind::MyPosResend:
            avatar->JumpTo(ToVector(call.position));
            break;
        case Kind::SetEmoji: {
            if (DataManager::instance) {
                const auto faces = DataManager::instance->squareHeroFaceInfo.find(avatar->heroIdx);
                // The shared bound covers the longest list, so the number is tested against this
                // hero's own: with lists of 8 and 5 faces, number 6 suits the first hero and is
                // dropped for the second.
                if (faces == DataManager::instance->squareHeroFaceInfo.end() ||
                    call.number >= static_cast<int32_t>(faces->second.heroFaceTypes.size()))
                    return Drop("set_emoji " + std::to_string(call.number) + " has no face");
                const int32_t face = faces->second.heroFaceTypes[static_cast<size_t>(call.number)];
                if (face < 0 || face > 3)
                    return Drop("set_emoji face " + std::to_string(face) + " is out of range");
            }
            avatar->playerState = SquarePlayerController::State::Motion;
            avatar->PlayEmotionAnimation(call.number);
            break;
        }
        case Kind::SetSeat:
            avatar->ApplySeat(call.flag);
            break;
        case Kind::InputChat:
            avatar->SetTalkText(call.text);
            // The chat line is credited to the name the room gives for the seat, not to anything
            // in the call.
            if (chatManager) chatManager->Chat_Set_User(sender.name, call.text);
            break;
    }
}

void SquareManager::OnPosition(const engine::RoomPlayer& sender, const engine::RoomVector& position) {
    SquarePlayerController* avatar = Avatar(sender.seat);
    // The own avatar is moved on this client, so a reported position must not overwrite it. A
    // position from a seat without an avatar is ignored and not counted as dropped.
    if (!avatar || avatar->isMine) return;
    avatar->_netPos = ToVector(position);
}

// The room was told only the spawn position when the avatar was created, so the current one is
// sent again whenever someone enters.
void SquareManager::OnPlayerEnteredRoom(const engine::RoomPlayer&) {
    engine::RoomClient* room = Room();
    if (!room || !myCharacter_) return;
    const engine::Vector3 p = myCharacter_->transform()->position();
    room->SendCall("my_pos_resend", engine::RoomTarget::All, {engine::RoomVector{p.x, p.y, p.z}});
}

void SquareManager::OnPlayerLeftRoom(const engine::RoomPlayer& player) {
    square_info.erase(player.seat);
    // The room removes the leaver's avatar copies.
    if (SquarePlayerController* avatar = Avatar(player.seat)) engine::Destroy(avatar->gameObject());
    // Erased last, because the lookup for the destruction above goes through this map.
    avatars_.erase(player.seat);
}

void SquareManager::click_emote() {
    if (!myCharacter_ || !myCharacter_->GetCanMove() || !emoji_pannel) return;
    if (emoji_pannel->activeSelf()) {
        // With an animator, closing is left to its "Off" trigger and the panel is not deactivated
        // here; without one it is hidden at once.
        if (emotionAnimationController) {
            emotionAnimationController->SetTrigger("Off");
        } else {
            emoji_pannel->SetActive(false);
        }
        return;
    }
    emoji_pannel->SetActive(true);
    if (emotionAnimationController) emotionAnimationController->SetTrigger("On");
}

void SquareManager::set_emote(int32_t emote) {
    engine::RoomClient* room = Room();
    if (!room || !myCharacter_ || !myCharacter_->GetCanMove()) return;
    if (emoji_pannel) emoji_pannel->SetActive(false);
    // The emote is not played here. The call is addressed to all, and Run plays it when it
    // arrives.
    room->SendCall("set_emoji", engine::RoomTarget::All, {emote});
}

// Shows the text on this client's copy of the own avatar; nothing is sent from here.
void SquareManager::SetPlayerTalk(const std::string& text) {
    if (myCharacter_) myCharacter_->SetTalkText(text);
}

void SquareManager::UpdateSitButton(bool sitting) {
    seatedButton = sitting;
    // Entry 0 is the seated sprite and entry 1 the standing one, the reverse of the flag's numeric
    // value. If the list lacks the entry, the image keeps its sprite.
    const size_t entry = sitting ? 0 : 1;
    if (sitButtonImage && entry < sitSprites.size()) sitButtonImage->sprite = sitSprites[entry];
}

void SquareManager::set_seat() {
    if (myCharacter_) myCharacter_->set_seat();
}

void SquareManager::ExitSqure() {
    if (SquareConnectionManager::instance) SquareConnectionManager::instance->ExitConnection();
}

// Copies the record, so the selection stays usable after that player leaves and the map entry is
// gone. An unknown name keeps the previous selection.
void SquareManager::SetSelectedUserInfo(const std::string& name) {
    const Square_user_info* info = InfoByName(name);
    if (!info) return;
    selectedUserInfo = *info;
    selectedHeroInfo = info->character_stat;
}

void SquareManager::OpenSelectedUserInfo() {
    // An empty nickname means that nobody has been selected yet.
    if (selectedUserInfo.nickName.empty() || !squareUserInfoManager) return;
    squareUserInfoManager->Open_Info_Panel_Square(selectedUserInfo.userId);
}

void SquareManager::OpenSelectedHeroInfo() {
    // Besides a selection this needs stats that have arrived; otherwise the panel would show an
    // unfilled record. The contents are set before the panel opens.
    if (selectedUserInfo.nickName.empty() || !selectedUserInfo.hasStat || !heroInfoManager) return;
    heroInfoManager->OpenPanelSquare();
    if (heroInfoPanel) heroInfoPanel->FastOpen();
}

void SquareManager::OpenSelectedHeroInfoDetail() {
    if (selectedUserInfo.nickName.empty() || !selectedUserInfo.hasStat || !heroInfoManager) return;
    heroInfoManager->OpenPanelSquareDetail();
    if (heroInfoDetailPanel) heroInfoDetailPanel->Open();
}

void SquareManager::OpenSquareChatDetail(const engine::Vector2& screenPosition, const std::string& name) {
    // Tested here because SetSelectedUserInfo keeps the old selection for an unknown name, and the
    // popup would then show one player's name with another's data behind it.
    if (!InfoByName(name)) return;
    SetSelectedUserInfo(name);
    if (squareUserInfoName) squareUserInfoName->text = engine::Text::EscapeRichText(name);
    if (squareUserInfoRectTf)
        squareUserInfoRectTf->SetPosition(engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    if (squareUserInfoPanel) squareUserInfoPanel->Open();
}

/*
 * Projects the player figure and the castle heroes from world space onto two maps: a mini map that
 * scrolls under the player, and a full map with one list of marks per room. SetMiniMap and OpenMap
 * fill these maps from CastleManager's hero list, reusing marks already made, and Update then
 * moves the marks of walking heroes. isOnMap decides which map Update serves, so the mini map
 * stands still while the full map is open and CloseMap rebuilds it. markCnt holds how many heroes
 * on the mini map have special data waiting, and the highlight is shown while it is above zero.
 */
#include "game/castle/world/castle_mini_map.h"

#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/world/castle_hero_ai.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_mini_map_mark.h"
#include "game/castle/world/castle_user_controller.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// With no figure in the scene this gives the origin, and FigureRoom gives 0, so the mini map then
// falls back to the centre of room 0.
engine::Vector3 FigurePosition() {
    const CastleUserController* figure = CastleUserController::instance;
    return figure ? figure->Position() : engine::Vector3();
}

int32_t FigureRoom() {
    const CastleUserController* figure = CastleUserController::instance;
    return figure ? figure->currentRoomIdx : 0;
}

void Place(CastleMiniMapMark* mark, engine::Vector2 position) {
    if (mark && mark->myRectTransfom) mark->myRectTransfom->SetAnchoredPosition(position);
}

}  // namespace

// Each room has its own world centre and half extents, which are scaled to half the size of its
// map picture. Rooms 1 and 2 are centred at z 199 and z 400, so that offset comes off first. In
// room 1, x 12.5 and z 210 give (155, 155). An unknown room gives (0, 0).
engine::Vector2 CastleMiniMap::MiniMapPosition(int32_t room, const engine::Vector3& p) {
    switch (room) {
        case 0:
            return engine::Vector2(p.x / 25.0f * 275.0f, p.z / 25.0f * 275.0f);
        case 1:
            return engine::Vector2(p.x / 12.5f * 155.0f, (p.z - 199.0f) / 11.0f * 155.0f);
        case 2:
            return engine::Vector2(p.x / 10.0f * 162.5f, (p.z - 400.0f) / 15.0f * 200.0f);
        default:
            return engine::Vector2();
    }
}

// Uses the same room centres and extents as MiniMapPosition with smaller map sizes, so a change to
// a room's bounds belongs in both. The room 1 point x 12.5, z 210 lands at (100, 100) here.
engine::Vector2 CastleMiniMap::FullMapPosition(int32_t room, const engine::Vector3& p) {
    switch (room) {
        case 0:
            return engine::Vector2(p.x / 25.0f * 225.0f, p.z / 25.0f * 225.0f);
        case 1:
            return engine::Vector2(p.x / 12.5f * 100.0f, (p.z - 199.0f) / 11.0f * 100.0f);
        case 2:
            return engine::Vector2(p.x / 10.0f * 95.0f, (p.z - 400.0f) / 15.0f * 155.0f);
        default:
            return engine::Vector2();
    }
}

// The list is a pool that only grows: marks are instantiated until slot k exists, and later calls
// get the same ones back. The result is null when a new mark is needed but there is no prefab, or
// when the slot holds no mark component, so callers must check it.
CastleMiniMapMark* CastleMiniMap::NextMark(std::vector<engine::Ref<CastleMiniMapMark>>& list, size_t k,
                                           const engine::Prefab* prefab, engine::Transform* parent) {
    while (list.size() <= k) {
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::Instantiate(*prefab, parent);
        list.emplace_back(made->GetComponent<CastleMiniMapMark>());
    }
    return list[k].get();
}

void CastleMiniMap::UpdateHighlight() {
    Show(detailRedHighlight, markCnt > 0);
}

void CastleMiniMap::SetMiniMap() {
    markCnt = 0;
    // Slots are handed out again from 0 below, so a mark left from a room with more heroes would
    // otherwise stay in use.
    for (auto& mark : heroMark)
        if (mark) mark->Reset();
    const int32_t r = FigureRoom();
    if (r >= 0 && r <= 2) {
        const engine::Vector2 p = MiniMapPosition(r, FigurePosition());
        if (mapParent) {
            mapParent->SetSizeDelta(mapSizes[static_cast<size_t>(r)]);
            // The map moves opposite to the player, which keeps the player's point at the parent's
            // anchor. In room 0, a player at x 5, z 10 maps to (55, 110), so the parent goes to
            // (-55, -110).
            mapParent->SetAnchoredPosition(engine::Vector2(-p.x, -p.y));
        }
        if (miniMapImage) {
            miniMapImage->sprite = miniMapSprites[static_cast<size_t>(r)];
            miniMapImage->transform()->SetLocalEulerAngles(
                engine::Vector3(0.0f, 0.0f, r == 1 ? 270.0f : 0.0f));
        }
        size_t next = 0;
        const CastleManager* castle = CastleManager::instance;
        if (castle) {
            for (const auto& hero : castle->castleHeroAIs) {
                if (!hero || !hero->gameObject()->activeSelf() || hero->roomIdx != r) continue;
                CastleMiniMapMark* mark =
                    NextMark(heroMark, next++, miniMapMarkPrefab, mapParent ? mapParent.get() : transform());
                if (!mark) break;
                Place(mark, MiniMapPosition(r, hero->transform()->position()));
                const bool open = heroSpecialManager && heroSpecialManager->GetMarkHasData(hero->heroIdx);
                mark->Init(hero->heroIdx, open ? 1 : 0);
                // Only heroes active in the player's current room are counted, so the highlight
                // says nothing about other rooms.
                if (open) ++markCnt;
            }
        }
    }
    UpdateHighlight();
}

void CastleMiniMap::Update() {
    const CastleManager* castle = CastleManager::instance;
    if (!castle) return;
    const auto heroAt = [castle](int32_t listIdx) -> const CastleHeroAI* {
        if (listIdx < 0 || listIdx >= static_cast<int32_t>(castle->castleHeroAIs.size())) return nullptr;
        return castle->castleHeroAIs[static_cast<size_t>(listIdx)].get();
    };
    const auto follow = [&](std::vector<engine::Ref<CastleMiniMapMark>>& list, int32_t room, bool full) {
        for (auto& mark : list) {
            if (!mark || !mark->isUsed) continue;
            const CastleHeroAI* hero = heroAt(mark->heroListIdx);
            // Other heroes keep the place they were given when the map was filled.
            if (!hero || hero->actIdx != CastleHeroAI::kWalk) continue;
            const engine::Vector3 p = hero->transform()->position();
            Place(mark.get(), full ? FullMapPosition(room, p) : MiniMapPosition(room, p));
            mark->gameObject()->SetActive(true);
        }
    };
    // Room 2 marks are not followed on either map; they keep the position set when the map was
    // filled.
    if (isOnMap) {
        follow(heroMark0, 0, true);
        follow(heroMark1, 1, true);
        return;
    }
    const int32_t r = FigureRoom();
    const engine::Vector2 p = MiniMapPosition(r, FigurePosition());
    if (mapParent) mapParent->SetAnchoredPosition(engine::Vector2(-p.x, -p.y));
    if (r == 0 || r == 1) follow(heroMark, r, false);
}

void CastleMiniMap::OpenMap() {
    const int32_t r = FigureRoom();
    const std::array<engine::RectTransform*, 3> figures{playerMarkImage0.get(), playerMarkImage1.get(),
                                                        playerMarkImage2.get()};
    if (r >= 0 && r <= 2) {
        for (int32_t k = 0; k < 3; ++k) {
            engine::RectTransform* figure = figures[static_cast<size_t>(k)];
            if (!figure) continue;
            if (k == r) {
                // The figure's place and rotation are copied once on opening; Update doesn't move
                // it while the full map is shown.
                figure->SetAnchoredPosition(FullMapPosition(r, FigurePosition()));
                figure->gameObject()->SetActive(true);
                if (playerMarkImage) figure->SetLocalRotation(playerMarkImage->localRotation());
            } else {
                figure->gameObject()->SetActive(false);
            }
        }
    }
    std::array<std::vector<engine::Ref<CastleMiniMapMark>>*, 3> lists{&heroMark0, &heroMark1, &heroMark2};
    // One slot counter per room, since heroes of different rooms are mixed in the castle's list.
    std::array<size_t, 3> next{0, 0, 0};
    if (const CastleManager* castle = CastleManager::instance) {
        for (const auto& hero : castle->castleHeroAIs) {
            if (!hero || hero->roomIdx < 0 || hero->roomIdx > 2) continue;
            const size_t room = static_cast<size_t>(hero->roomIdx);
            engine::Transform* parent = mapParents[room] ? mapParents[room].get() : transform();
            CastleMiniMapMark* mark = NextMark(*lists[room], next[room]++, markPerfab, parent);
            if (!mark) continue;
            Place(mark, FullMapPosition(hero->roomIdx, hero->transform()->position()));
            const bool open = heroSpecialManager && heroSpecialManager->GetMarkHasData(hero->heroIdx);
            mark->Init(hero->heroIdx, open ? 1 : 0);
        }
    }
    isOnMap = true;
    if (castleMap) castleMap->Open();
    Show(miniMap, false);
}

void CastleMiniMap::CloseMap() {
    isOnMap = false;
    if (castleMap) castleMap->Close();
    Show(miniMap, true);
    // Heroes may have moved while Update was serving the full map, so marks, map offset and count
    // are all built afresh.
    SetMiniMap();
}

void CastleMiniMap::SetPlayerRotation(float _value) {
    // The angle is negated: a value of 90 turns the mark to -90 about z. OpenMap copies this
    // rotation to the full map's figure.
    if (playerMarkImage) playerMarkImage->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -_value));
}

void CastleMiniMap::OffMiniMapExclamationMark(int32_t _heroIdx) {
    for (auto& mark : heroMark) {
        if (mark && mark->isUsed && mark->heroIdx == _heroIdx) {
            // State 0 is the one SetMiniMap gives a hero without special data. Lowering the count
            // along with it lets the highlight go out with the last open mark, without refilling
            // the map.
            mark->Init(_heroIdx, 0);
            --markCnt;
            break;
        }
    }
    UpdateHighlight();
}

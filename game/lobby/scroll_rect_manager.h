#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"
#include "game/lobby_core/lobby_page_strip.h"

class Inventory;
class CharacterSelectManager;

// The lobby's strip of five pages in one horizontal scroll view: page p sits at offset -1500 * p of the
// strip's content. It moves the strip to a page (a slide or a jump) and resets the page it leaves.
class ScrollRectManager : public LobbyPageStrip {
public:
    static constexpr float kPageWidth = 1500.0f;
    static constexpr int32_t kLastPage = 4;

    // The pages' inner scroll views by page, and the outer view; set in the scene.
    std::vector<engine::Ref<engine::ScrollRect>> childRects;
    engine::Ref<engine::ScrollRect> myRect;
    // The equipment and hero pages, looked up at creation when the scene did not set them.
    engine::Ref<Inventory> inven;
    engine::Ref<CharacterSelectManager> characterSelectManager;

    bool endMovePage = true;

    // Moves the strip from page `prev` to `next`: a slide for next >= 0, a jump to page -next otherwise.
    void MovePage(int32_t prev, int32_t next) override;
    // The strip at offset 0 (the shop page) at once.
    void MoveShopTap() override;
    // Stops a running slide.
    void StopSlide();
    // The strip's horizontal offset.
    float Offset() const;

protected:
    void Awake() override;

private:
    engine::Routine Slide(int32_t next);
    void SetOffset(float x);
    // Arriving on the talent page early in the game starts its click tutorial once.
    static void ArrivedOnPage(int32_t page);

    engine::CoroutineHandle container;
};

#pragma once

#include <string>
#include <vector>

#include "content/enemies/chapter3_templates.h"
#include "content/enemies/framework_templates.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace chapter3_test {

// The roster world with the chapter 3 roster and the relay's clip handlers registered as well.
class Chapter3World : public roster_test::RosterWorld {
protected:
    Chapter3World() {
        content::enemies::RegisterFrameworkTemplates();
        content::enemies::RegisterChapter3Templates();
    }

    // A copy of an enemy template of the room at `at`.
    template <typename Controller>
    Controller* MakeKind(int32_t id, engine::Vector3 at = engine::Vector3::zero) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(id));
        if (!made) return nullptr;
        made->transform()->SetPosition(at);
        return made->GetComponent<Controller>();
    }
};

}  // namespace chapter3_test

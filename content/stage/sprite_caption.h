#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace content::stage {

// Writes on `text` the caption of the sprite that `image` shows: a picture that stands for a figure
// (the revive offer's countdown digits) is drawn as plain shapes, so its figure is written out beside it.
class SpriteCaption : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    std::vector<std::pair<std::shared_ptr<engine::Sprite>, std::string>> captions;

protected:
    void LateUpdate() override;
};

}  // namespace content::stage

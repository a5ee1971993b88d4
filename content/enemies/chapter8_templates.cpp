#include "content/enemies/chapter8_templates.h"

namespace content::enemies {

void RegisterChapter8Templates() {}

}  // namespace content::enemies

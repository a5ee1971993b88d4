#include "content/enemies/chapter6_templates.h"

namespace content::enemies {

void RegisterChapter6Templates() {}

}  // namespace content::enemies

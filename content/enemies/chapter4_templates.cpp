#include "content/enemies/chapter4_templates.h"

namespace content::enemies {

void RegisterChapter4Templates() {}

}  // namespace content::enemies

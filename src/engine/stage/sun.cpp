/*
 * Enabling a sun makes it the stage's light, replacing any other.
 */
#include "engine/stage/sun.h"

#include "engine/application/application.h"
#include "engine/stage/stage.h"

namespace Korvalo::Engine {

void Sun::OnEnable() { App().GetStage().sun = this; }

}  // namespace Korvalo::Engine

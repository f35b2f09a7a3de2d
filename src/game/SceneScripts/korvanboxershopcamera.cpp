/*
 * Assigns the camera to the anchor in each update, replacing whatever was set in between.
 */
#include "game/SceneScripts/korvanboxershopcamera.h"

#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {
const Registered<korvanboxershopcamera> registered;
}

void korvanboxershopcamera::OnUpdate() {
    GetComponent<Anchor>()->camera = camera;
}

} // namespace Zembra::Korvan

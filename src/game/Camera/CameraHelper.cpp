/*
 * Answers false without an interface camera, and otherwise leaves the test to `Interface::HitAt`.
 */
#include "game/Camera/CameraHelper.h"

#include "host/ui/HitArea.h"
#include "host/ui/Interface.h"

namespace Zembra::Korvan {
namespace {
const Registered<CameraHelper> registered;
}

bool CameraHelper::HitUi(Vec2 position) const {
    return uiCamera && Interface::HitAt(position);
}

} // namespace Zembra::Korvan

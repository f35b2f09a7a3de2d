/*
 * Keeps one component that polls the time scale and, once armed, applies its own scale a single
 * time; a further call of `Getinstence` overwrites the scale and the arming of the existing one.
 */
#include "game/Gym/gymtimescale.h"

#include "host/core/Log.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {

gymtimescale& gymtimescale::Getinstence(float scale, bool armed) {
    if (!instance || instance->IsDoomed())
        instance = SceneObject::Create("_gymtimescale")->AddComponent<gymtimescale>();
    instance->time = scale;
    instance->flag = armed;
    return *instance;
}

void gymtimescale::begin() {
    if (!flag || Time::Scale() != 1) return;
    HostLog::Write("Destroy gymtimescale");
    Time::SetScale(time);
    flag = false;
    Destroy();
}

} // namespace Zembra::Korvan

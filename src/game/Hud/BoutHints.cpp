/*
 * Switches two on-screen warnings on and off, each through a singleton whose flag decides whether
 * the next start is allowed. A start closes the flag, and the matching stop hides the objects and
 * opens it again. Objects are looked up by name at each call, as the singletons outlast them.
 */
#include "game/Hud/BoutHints.h"

#include "framework/Async/Handler.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "host/time/Time.h"
#include "host/ui/Label.h"
#include "host/ui/Tweener.h"

namespace Zembra::Korvan {
namespace {

constexpr float hintSeconds = 1;
constexpr float secondsBetweenHints = 2;

Ref<SceneObject> Pooled(const char* name) {
    return SceneObjectPool::GetInstance().Find(name);
}

} // namespace

blood& blood::Getinstence() {
    static blood instence;
    return instence;
}

void blood::beginblood() {
    // The flag is false at first, so nothing plays before the first `stopblood`.
    if (!begin) return;
    for (const char* name : overlays) {
        const Ref<SceneObject> overlay = Pooled(name);
        overlay->SetActive(true);
        overlay->GetComponent<AlphaTweener>()->Play();
    }
    begin = false;
}

void blood::stopblood() {
    for (const char* name : overlays) Pooled(name)->SetActive(false);
    begin = true;
}

blockAnddodge& blockAnddodge::Getinstence() {
    static blockAnddodge instence;
    return instence;
}

void blockAnddodge::beginblock(const char* text) {
    // The wait counts from the moment the last text appeared: after one at 10.0 seconds, the next
    // can show only past 12.0.
    if (held || !flag || Time::Now() - lasttime <= secondsBetweenHints) return;
    lasttime = Time::Now();

    const Ref<SceneObject> block = Pooled("block");
    block->SetActive(true);
    block->GetComponent<Label>()->text = text;
    // Without an owner: the flag must come back also when the scene has gone.
    Handler::GetInstance().HandleDelay(
        [this, block] {
            if (block) block->SetActive(false);
            flag = true;
        },
        hintSeconds);
    flag = false;
}

void blockAnddodge::hold(bool isHeld) {
    held = isHeld;
    if (!held) return;
    if (const Ref<SceneObject> block = Pooled("block")) block->SetActive(false);
}

void blockAnddodge::stopblock() {
    Pooled("block")->SetActive(false);
    flag = true;
}

} // namespace Zembra::Korvan

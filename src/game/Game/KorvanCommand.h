#pragma once

#include "framework/Events/Commander.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "framework/UI/UISwitcher.h"

namespace Zembra::Korvan {

/// Base of the game's commands. A command works on the scene in which it was made, and both references read as absent
/// once that scene is gone: give a delayed run an owner.
class KorvanCommand : public AbsCommand {
public:
    /// The anchor offset of a screen that is shown again on the way back.
    static constexpr Vec2 sAnchorOffset{-1, -1};

protected:
    const Ref<UISwitcher> uiSwitcher = &UISwitcher::GetInstance();
    const Ref<SceneObjectPool> goPool = &SceneObjectPool::GetInstance();
};

/// Base of the game's commands that get frame steps. They outlive scenes, so they work on the current one.
class KorvanUpdateCommand : public AbsUpdateCommand {
protected:
    static UISwitcher& uiSwitcher() { return UISwitcher::GetInstance(); }
    static SceneObjectPool& goPool() { return SceneObjectPool::GetInstance(); }
};

} // namespace Zembra::Korvan

#pragma once

#include "framework/Stores/IStore.h"
#include "game/Data/BoxerInfo.h"
#include "game/UI/Adapter/AbsUIGalleryAdapter.h"

namespace Zembra::Korvan {

/// A carousel of all rage punches, or of all skills. A row's button buys its ability if need be, and equips it.
template <class T>
class AbilityAdapter : public AbsUIGalleryAdapter<T>, public StoreListener {
public:
    /// Reads the rows and the player afresh, and shows them.
    void Init();

    void OnBuy(BuyStatus status) override;
    void OnUse(UseStatus) override {}

protected:
    /// Stores the ability as the player's choice and posts `SkillPunchEvent`.
    virtual void Equip(const T& ability) = 0;

private:
    void OnStart() override { Init(); }
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
    void OnClick(const std::any& clicked);

    std::shared_ptr<BoxerInfo> player;
    std::shared_ptr<T> item; ///< The row clicked last.
};

extern template class AbilityAdapter<RagePunch>;
extern template class AbilityAdapter<Skill>;

class PunchAdapter : public AbilityAdapter<RagePunch> {
public:
    void OnBuy(BuyStatus status) override;

private:
    void Equip(const RagePunch& ragePunch) override;
};

/// One skill may fill both slots.
class SkillAdapter : public AbilityAdapter<Skill> {
public:
    int skillIndex = 1; ///< The slot being filled: 1 or 2.

private:
    void Equip(const Skill& skill) override;
};

} // namespace Zembra::Korvan

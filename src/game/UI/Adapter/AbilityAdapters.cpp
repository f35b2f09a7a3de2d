/*
 * Fills a carousel with abilities from the database and lets a click equip an owned one or buy
 * another. Init reads the rows and the player, ResetView draws one row and binds it to its button,
 * and OnClick keeps that row in `item` for OnBuy to equip once the store reports success. The two
 * Equip overrides write the choice into the player's record and then post SkillPunchEvent.
 */
#include "game/UI/Adapter/AbilityAdapters.h"

#include "framework/Components/ComponentHelper.h"
#include "framework/Events/EventManager.h"
#include "framework/Res/ResManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Stores/KorvanStore.h"
#include "game/UI/Adapter/OwnershipButton.h"
#include "game/UI/Adapter/SkillPunchAdapter.h"
#include "game/UI/Widgets/UIClick.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {
namespace {
const Registered<PunchAdapter, SkillAdapter> registered;
}

template <class T>
void AbilityAdapter<T>::Init() {
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    this->SetItems(db.SelectAll<T>());
    player = db.GetPlayerInfo();
    this->Reset();
}

template <class T>
Ref<SceneObject> AbilityAdapter<T>::newView() {
    return ResManager::Instantiate("UI/skill_item", this->GetTransform());
}

template <class T>
void AbilityAdapter<T>::ResetView(int index, Ref<SceneObject> view) {
    using ComponentHelper::GetChild;
    AbsUIGalleryAdapter<T>::ResetView(index, view);
    const std::shared_ptr<T> row = this->GetItem(index);
    UIRes::Show(*GetChild<Sprite>(view, "skill101"), row->Icon);
    GetChild<Label>(view, "txt31")->text = row->Name;
    GetChild<Label>(view, "txt32")->text = row->Description;
    GetChild<Label>(view, "txt50")->text = std::to_string(row->NumCurrency);

    // Ownership is tested first, so an ability that is not owned never counts as equipped. An
    // unowned row priced in coins shows txt50 and coin11; an owned, unequipped one shows only
    // txt51.
    const bool equipped = row->Own && player->Equiped(*row);
    view->FindChild("txt50")->SetActive(!row->Own);
    view->FindChild("txt51")->SetActive(row->Own && !equipped);
    view->FindChild("coin11")->SetActive(!row->Own && row->Currency == KorvanSqlite::CURRENCY_COINS);
    view->FindChild("money11")->SetActive(!row->Own && row->Currency == KorvanSqlite::CURRENCY_BUCKS);
    UIRes::Show(*GetChild<Sprite>(view, "btn31"), OwnershipButton::Face(equipped, row->Own));
    GetChild<UIClick>(view, "btn31")->Bind(row, {this, &AbilityAdapter::OnClick});
}

template <class T>
void AbilityAdapter<T>::OnClick(const std::any& clicked) {
    item = std::any_cast<std::shared_ptr<T>>(clicked);
    // `item` must be set before this call, because OnBuy reads it.
    item->Own ? Equip(*item) : KorvanStore::GetInstance().Buy(*item, this);
    Init();
}

template <class T>
void AbilityAdapter<T>::OnBuy(BuyStatus status) {
    if (status == BuyStatus::Success) Equip(*item);
}

// The template bodies live in this file and the header declares these instances extern, so another
// ability type needs a line in both places.
template class AbilityAdapter<RagePunch>;
template class AbilityAdapter<Skill>;

void PunchAdapter::OnBuy(BuyStatus status) {
    AbilityAdapter::OnBuy(status);
}

void PunchAdapter::Equip(const RagePunch& ragePunch) {
    KorvanSqlite::GetInstance().ChangePlayer(
        [&](const std::shared_ptr<Player>& row) { row->PowerPunch = ragePunch.UID; });
    EventManager::GetInstance().Post<SkillPunchEvent>({});
}

void SkillAdapter::Equip(const Skill& skill) {
    bool hasTwo = false;
    // An index other than 1 fills the second slot. Both slots are tested after the write, so the
    // one just filled counts too.
    KorvanSqlite::GetInstance().ChangePlayer([&](const std::shared_ptr<Player>& row) {
        (skillIndex == 1 ? row->Skill1 : row->Skill2) = skill.UID;
        hasTwo = NamesRow(row->Skill1) && NamesRow(row->Skill2);
    });
    EventManager::GetInstance().Post<SkillPunchEvent>({});
    if (hasTwo) KorvanAchievement::GetInstance().skillCount = 2;
}

} // namespace Zembra::Korvan

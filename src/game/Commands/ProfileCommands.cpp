/*
 * Carries out the commands of the customisation and of the two ability carousels on objects looked
 * up at the moment of the call. `ProfileInit` fills the list of categories, which `ProfileChoose`
 * then indexes; while that list is empty, choosing ends at once. `ProfileChoose` marks its
 * category as current, has a worker read the items, and only in the callback draws them, moves the
 * camera and reports its end. The other commands are done when `Run` returns.
 */
#include "game/Commands/ProfileCommands.h"

#include "framework/Async/ThreadHandler.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Tutorials/KorvanTutorialManager.h"
#include "game/UI/Adapter/UIProfileItemListAdapter.h"
#include "game/UI/Adapter/UIProfileListAdapter.h"
#include "game/UI/Handler/UIHandlerBoxer.h"
#include "host/prefs/Prefs.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {
namespace {

/// Where the camera goes for a category, and how the boxer stands meanwhile.
struct CloseUp {
    std::string_view type;
    const char* camera;
    Strategy pose = Strategy::idle_stand;
};

// Kept out of the table, so it is reached only when no entry matches.
constexpr CloseUp wholeBody{"", "bodyCamera"};
// The key must equal the category's `Type` exactly, number included. "2_Hair" gives the face
// camera and, as its entry names no pose, `idle_stand`; "5_Gloves" sets its own pose.
constexpr CloseUp closeUps[] = {
    {"5_Gloves", "handCamera", Strategy::idle_normal},
    {"2_Hair", "faceCamera"},
    {"3_Moustache", "faceCamera"},
    {"4_Beard", "faceCamera"},
    {"15_HairColor", "faceCamera"},
    {"6_Trunks", "trunkCamera"},
    {"7_Shoes", "shoesCamera"},
    {"11_TattoFront", "tattoFrontCamera"},
    {"13_TattoShoulder", "tattoShoulderCamera"},
    {"14_TattoBack", "tattoBackCamera"},
};

// The reference points into a constant table or to `wholeBody`, so it stays valid after the call.
const CloseUp& CloseUpOf(const PropsType& category) {
    const CloseUp* found = std::ranges::find(closeUps, category.Type, &CloseUp::type);
    return found == std::end(closeUps) ? wholeBody : *found;
}

Ref<AbsUIGallery> CategoryGallery(SceneObjectPool& goPool) {
    return goPool.Find("prop_type_gallery")->GetComponent<AbsUIGallery>();
}

} // namespace

void InitBoxerInfo::Run() {
    const Ref<InitializerBoxer> model = goPool->FindComponent<InitializerBoxer>(name);
    // The data goes in before `Init`, which sets the model up.
    model->boxerInfo = boxerInfo;
    model->Init();
}

void AbilityTurn::Run() {
    const Ref<AbsUIGallery> gallery = ComponentHelper::GetChild<AbsUIGallery>(SceneObject::Find(panel), "uigallery");
    // `Last` is the step back to the previous page, not a jump to the final one.
    next ? gallery->Next() : gallery->Last();
}

void ProfileInit::Run() {
    const Ref<UIProfileListAdapter> categories = goPool->FindComponent<UIProfileListAdapter>(UIUtils::UI);
    categories->SetItems(KorvanSqlite::GetInstance().SelectAll<PropsType>());
    categories->Reset();
    CategoryGallery(*goPool)->ScrollTo(0);
}

void Profilebelt::Run() {
    CategoryGallery(*goPool)->belt();
}

// The light is passed first: one long frame can take the carousel to its new page at once.
void ProfileNext::Run() {
    CategoryGallery(*goPool)->NextTweenAlpha();
    CategoryGallery(*goPool)->Next();
}

void ProfileLast::Run() {
    CategoryGallery(*goPool)->LastTewwnAlpha();
    CategoryGallery(*goPool)->Last();
}

void ProfileChoose::Execute(Commander& commander, const std::any& argument) {
    const Ref<UIProfileListAdapter> categories = goPool->FindComponent<UIProfileListAdapter>(UIUtils::UI);
    // The shop asks for a refill also over the gym panel, where no category is listed.
    if (categories->GetItemCount() == 0) return OnExecuteEnd(commander, argument);
    // Wraps one step past either end: with 8 categories, -1 becomes 7 and 8 becomes 0. An index
    // below minus the count would stay negative. The empty list has been dealt with above, as the
    // remainder by 0 is undefined.
    index = (index + categories->GetItemCount()) % categories->GetItemCount();
    const std::shared_ptr<PropsType> category = categories->GetItem(index);
    // This also marks the latest request: the callback compares the list's current index with its
    // own.
    categories->SetCurrentIndex(index);
    goPool->FindComponent<UIHandlerBoxer>(UIUtils::UI)->EndTryOn();

    // `self` keeps the command alive until the callback has run, so the command must be owned by a
    // `shared_ptr`. The argument is copied because the reference may be gone by then.
    const auto done = [this, self = shared_from_this(), categories, category, argument](Rows<Props> props) {
        // Jobs may finish out of order; the category asked for last stands.
        if (categories->CurrentIndex() == index) Show(*category, std::move(props));
        // Reported for an outdated result too, so that a command overtaken by a later choice still
        // ends.
        OnExecuteEnd(Commander::GetInstance(), argument);
    };
    // The job captures the category alone and touches neither the command nor the widgets.
    ThreadHandler::GetInstance().Run([category] { return KorvanSqlite::GetInstance().GetProps(*category); },
                                     {categories.Get(), done});
}

void ProfileChoose::Show(const PropsType& category, Rows<Props> props) {
    const Ref<UIProfileItemListAdapter> grid = goPool->FindComponent<UIProfileItemListAdapter>(UIUtils::UI);
    grid->SetItems(std::move(props));
    grid->Reset();
    grid->uiPanel->ScrollTo(0);
    // A stored 0 means that the tour is not finished. In the condition below, the exchange stands
    // first so that `pf` is cleared during the tour as well; the other way round, `||` would skip
    // it.
    const bool isTouring = Prefs::GetInt(PrefKeys::ProfileEnd) == 0;
    // The first rows, and those that the tour points at, are placed at once.
    if (std::exchange(goPool->FindComponent<UIHandlerBoxer>(UIUtils::UI)->pf, false) || isTouring) {
        grid->uiTable->Reposition();
    }

    const CloseUp& closeUp = CloseUpOf(category);
    goPool->FindComponent<Follower>("PlayerCamera")->target = goPool->Find(closeUp.camera);
    goPool->FindComponent<Label>("profiletypetitle")->text = category.Name;
    BoxerAnimationHelper::DoAction(*grid->boxer, closeUp.pose);
    // Comes last, when the items are in place for the tour to point at.
    if (isTouring) KorvanTutorialManager::GetInstance().ProfileTutorial();
}

} // namespace Zembra::Korvan

/*
 * Lists the rings in a carousel, locked ones tinted and marked, and sets up the choosers for round
 * length and round count. Init prepares both, while a currency update from the store reads only
 * the rings again.
 */
#include "game/UI/Adapter/SceneAdapter.h"

#include "framework/Events/EventManager.h"
#include "game/Data/KorvanSqlite.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/scene/Template.h"

namespace Zembra::Korvan {
namespace {

const Registered<SceneAdapter> registered;

constexpr int proposedRounds = 3;

} // namespace

void SceneAdapter::ArrayChooser::SetCurrentIndex(int index) {
    const int count = static_cast<int>(values.size());
    // An index past either end goes to the opposite end, however far it overshoots. With twelve
    // values, 12 gives 0 and -1 gives 11.
    currentIndex = index >= count ? 0 : (index < 0 ? count - 1 : index);
    // Caption reads the current value with a checked `at`, so `values` must be filled before an
    // index is set; an empty list throws.
    text->text = Caption();
}

void SceneAdapter::Describe(Fields& fields) {
    AbsUIGalleryAdapter::Describe(fields);
    fields("indicator", indicator)("roundTime", roundTime)("roundCount", roundCount)("lockedColor", lockedColor);
}

void SceneAdapter::OnStart() {
    Init();
    EventManager::GetInstance().Register<StoreEvent>({this, &SceneAdapter::OnStoreEvent});
}

void SceneAdapter::Init() {
    indicator->SetPage(uiGallery.Get());
    ReadRings();
    roundTime.values = {1, 2, 3};
    roundTime.SetCurrentIndex(0);
    roundCount.values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The chooser takes an index, not a value: index 2 holds 3.
    roundCount.SetCurrentIndex(proposedRounds - 1);
}

// Kept apart from Init so that a new reading of the rings leaves the chosen rounds alone.
void SceneAdapter::ReadRings() {
    SetItems(KorvanSqlite::GetInstance().GetScenes());
    Reset();
}

// The shop sells rings too, and one bought there must not be offered again here.
void SceneAdapter::OnStoreEvent(const StoreEvent& event) {
    if (event.storeEventType == StoreEventType::CurrencyUpdate) ReadRings();
}

Ref<SceneObject> SceneAdapter::newView() {
    return Instantiate("UI/scene_item");
}

void SceneAdapter::ResetView(int index, Ref<SceneObject> view) {
    AbsUIGalleryAdapter::ResetView(index, view);
    const Scene& ring = *GetItem(index);
    Sprite& picture = *view->GetComponent<Sprite>();
    UIRes::Show(picture, ring.Icon);
    picture.color = ring.Locked ? lockedColor : Colors::white;
    GetChild<Sprite>(view, "locked")->SetEnabled(ring.Locked);
    GetChild<Label>(view, "caption/name")->text = ring.Name;
}

} // namespace Zembra::Korvan

/*
 * Builds a carousel of help pictures and sends the record of the current page to
 * HelpUpdateContent, which is executed at the start and on each page change.
 */
#include "game/Commands/HelpCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/UI/Adapter/AbsUIGalleryAdapter.h"
#include "game/UI/Widgets/Gallery/UIIndicator.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/scene/Template.h"

namespace Zembra::Korvan {

/// The help pages: a picture for each, and below them the text of the one in the middle.
class HelpAdapter : public AbsUIGalleryAdapter<Help> {
public:
    Ref<UIIndicator> indicator;

    void Describe(Fields& fields) override {
        AbsUIGalleryAdapter::Describe(fields);
        fields("indicator", indicator);
    }

private:
    void OnStart() override { Init(); }

    void Init() {
        SetItems(KorvanSqlite::GetInstance().SelectAll<Help>());
        Reset();
        indicator->SetPage(uiGallery.Get());
        uiGallery->onPageChange.Add({this, &HelpAdapter::OnPageChange});
        // Called by hand, so that the first page has its text before the carousel has moved.
        OnPageChange(0);
    }

    Ref<SceneObject> newView() override { return Instantiate("UI/help_item"); }

    void ResetView(int index, Ref<SceneObject> view) override {
        AbsUIGalleryAdapter::ResetView(index, view);
        UIRes::Show(*view->GetComponent<Sprite>(), GetItem(index)->Icon);
    }

    void OnPageChange(int index) {
        // The index may run past either end. With five pages, -1 becomes 4 and 5 becomes 0. Only
        // one round is added or taken off, so an index further out would stay out of range.
        if (index < 0) index += GetItemCount();
        if (index >= GetItemCount()) index -= GetItemCount();
        Commander::GetInstance().Execute<HelpUpdateContent>(GetItem(index));
    }
};

namespace {
const Registered<HelpAdapter> registered;
}

} // namespace Zembra::Korvan

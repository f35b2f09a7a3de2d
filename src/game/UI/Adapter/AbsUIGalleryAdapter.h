#pragma once

#include "game/UI/Adapter/UIRowAdapter.h"
#include "game/UI/Widgets/Gallery/GalleryItems.h"

namespace Zembra::Korvan {

/// A list whose rows are the items of a carousel; it must never become shorter. `Next` and `Last` take the carousel
/// along, but a drag moves the carousel alone: listen to `onPageChange` to follow it.
template <class T>
class AbsUIGalleryAdapter : public UIRowAdapter<T> {
public:
    Ref<AbsUIGallery> uiGallery;

    std::shared_ptr<T> Next() override { return ScrollAlong(UIRowAdapter<T>::Next()); }
    std::shared_ptr<T> Last() override { return ScrollAlong(UIRowAdapter<T>::Last()); }

    /// The record on the carousel's page, whatever the list's own index.
    std::shared_ptr<T> Shown() const { return this->GetItem(uiGallery->CurrentPage()); }

    void Describe(Fields& fields) override {
        UIRowAdapter<T>::Describe(fields);
        fields("uiGallery", uiGallery);
    }

protected:
    Ref<SceneObject> GetTransform() override { return &uiGallery->Owner(); }

    /// Makes the row an item of the carousel. An override calls this first.
    void ResetView(int, Ref<SceneObject> view) override {
        uiGallery->Add(view->GetComponent<AbsUIGalleryItem>());
        this->SetChildCamera(view, this->uiCamera);
    }

private:
    std::shared_ptr<T> ScrollAlong(std::shared_ptr<T> reached) {
        uiGallery->ScrollTo(this->CurrentIndex());
        return reached;
    }
};

} // namespace Zembra::Korvan

#pragma once

#include "game/UI/Adapter/CareerAdapter.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

/// The career map: turns its carousel, and enters the championship on its page or offers that for sale.
class UIHandlerCareer : public UIHandler {
public:
    Ref<AbsUIGallery> careerGallery;
    Ref<CareerAdapter> careerAdapter;

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;
    void CareerNext() { careerGallery->Next(); }
    void CareerLast() { careerGallery->Last(); }

    void Describe(Fields& fields) override { fields("careerGallery", careerGallery)("careerAdapter", careerAdapter); }

private:
    void OnStart() override { uiSwitcher->HidePopup(R::SceneObject::careerlockedpanel); }
    /// False when it is locked.
    bool Enter(const std::shared_ptr<Career>& career);
};

} // namespace Zembra::Korvan

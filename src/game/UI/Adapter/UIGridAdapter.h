#pragma once

#include "game/UI/Adapter/UIRowAdapter.h"
#include "host/ui/Grid.h"
#include "host/ui/ScrollPanel.h"

namespace Zembra::Korvan {

/// A list whose rows are the children of a grid or table, which usually lies in a scroll panel.
template <class T>
class UIGridAdapter : public UIRowAdapter<T> {
public:
    Ref<ScrollPanel> uiPanel; ///< May be absent.
    Ref<Arranger> uiTable;

    void Reset() override {
        UIRowAdapter<T>::Reset();
        this->StartRoutine(ResetContainer());
    }

    void Describe(Fields& fields) override {
        UIRowAdapter<T>::Describe(fields);
        fields("uiPanel", uiPanel)("uiTable", uiTable);
    }

protected:
    Ref<SceneObject> GetTransform() override { return &uiTable->Owner(); }

    /// Brings a list that has become shorter back into view, once its surplus rows are gone.
    Routine ResetContainer() {
        co_await NextFrame();
        if (uiTable) uiTable->Reposition();
        co_await NextFrame();
        if (uiPanel) uiPanel->RestrictWithinBounds();
    }
};

} // namespace Zembra::Korvan

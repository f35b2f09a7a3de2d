#pragma once

#include "framework/Stores/StoreEvent.h"
#include "game/Json/Records.h"
#include "game/UI/Adapter/AbsUIGalleryAdapter.h"
#include "game/UI/Widgets/Gallery/UIIndicator.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// The carousel of the rings, and the choice of a quick bout's rounds.
class SceneAdapter : public AbsUIGalleryAdapter<Scene> {
public:
    /// Steps through a few numbers, round and round, and shows the current one.
    class ArrayChooser {
    public:
        virtual ~ArrayChooser() = default;

        Ref<Label> text;
        std::vector<int> values;

        int CurrentIndex() const { return currentIndex; }
        /// Wraps, and shows the value.
        void SetCurrentIndex(int index);
        void Next() { SetCurrentIndex(currentIndex + 1); }
        void Last() { SetCurrentIndex(currentIndex - 1); }
        int Current() const { return values.at(static_cast<std::size_t>(currentIndex)); }

        void Describe(Fields& fields) { fields("text", text); }

    protected:
        virtual std::string Caption() const { return std::to_string(Current()); }

    private:
        int currentIndex = 0;
    };

    class MinuteChooser : public ArrayChooser {
        std::string Caption() const override { return ArrayChooser::Caption() + " Min"; }
    };

    Ref<UIIndicator> indicator;
    MinuteChooser roundTime;
    ArrayChooser roundCount;
    Color lockedColor{116 / 255.0f, 116 / 255.0f, 116 / 255.0f, 1};

    /// Builds the rows, and proposes three rounds of one minute.
    void Init();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;

    void ReadRings();
    void OnStoreEvent(const StoreEvent& event);
};

} // namespace Zembra::Korvan

#pragma once

#include "framework/Components/ComponentHelper.h"
#include "framework/Tutorials/AbsTutorial.h"

namespace Zembra::inline Tutorials {

/// Builds chains of tutorial steps on its child objects.
class TutorialManager : public Component {
public:
    std::vector<Ref<AbsTutorial>> updateTutorials; ///< The steps that have started and not ended.
    Ref<AbsTutorial> currentTutorial;              ///< The one started last.

    /// Links the steps in order and starts the first. Fewer than two make no chain.
    template <std::derived_from<AbsTutorial>... Steps>
    void StartTutorials() {
        if constexpr (sizeof...(Steps) >= 2) StartChain({FindOrNewTutorial<Steps>()...});
    }

    /// The step on the child named after its class, made when missing.
    template <std::derived_from<AbsTutorial> Step>
    Ref<AbsTutorial> FindOrNewTutorial() {
        return ComponentHelper::GetNamedChild<Step>(Owner());
    }

    void Register(const Ref<AbsTutorial>& step);
    void Unregister(const Ref<AbsTutorial>& step);

    /// Starts the step, if there is one.
    static void start1(const Ref<AbsTutorial>& step);

private:
    void StartChain(const std::vector<Ref<AbsTutorial>>& steps);
};

} // namespace Zembra::inline Tutorials

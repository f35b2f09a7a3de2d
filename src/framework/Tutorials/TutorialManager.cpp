/*
 * Tracks the running steps without duplicates and links chains of them. Once started, a chain
 * advances by itself through `nextTutorial`.
 */
#include "framework/Tutorials/TutorialManager.h"

#include <algorithm>

namespace Zembra::inline Tutorials {
namespace {
const Registered<TutorialManager> registered;
}

void TutorialManager::Register(const Ref<AbsTutorial>& step) {
    if (std::find(updateTutorials.begin(), updateTutorials.end(), step) == updateTutorials.end()) {
        updateTutorials.push_back(step);
    }
}

void TutorialManager::Unregister(const Ref<AbsTutorial>& step) {
    std::erase(updateTutorials, step);
}

void TutorialManager::start1(const Ref<AbsTutorial>& step) {
    if (step) step->StartTutorial();
}

void TutorialManager::StartChain(const std::vector<Ref<AbsTutorial>>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i]->tutorialManager = this;
        if (i + 1 < steps.size()) steps[i]->nextTutorial = steps[i + 1];
    }
    // Comes after all the linking, because a first step that is already done starts its successor
    // within this very call. The list must not be empty.
    start1(steps.front());
}

} // namespace Zembra::inline Tutorials

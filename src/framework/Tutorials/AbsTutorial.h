#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline Tutorials {

class TutorialManager;

/// One step of a tutorial, on an object of its own. A completed step is remembered in the preferences and skipped
/// ever after, so a chain resumes at its first unfinished step.
class AbsTutorial : public Component {
public:
    Ref<TutorialManager> tutorialManager;
    Ref<AbsTutorial> nextTutorial;
    float time = 0;       ///< The game time at which it began; a step sets it itself.
    float sttime = 0.65f; ///< Seconds that it stays before a tap may end it.

    virtual void StartTutorial();
    /// A step calls it when its goal is met: the next one starts and this one's object is destroyed. Only the first
    /// call counts.
    virtual void EndTutorial();

    /// "T_" and the short name of its class.
    virtual std::string GetKey() const;
    /// The key of a step of that class, for one that marks it done without running it.
    static std::string KeyOf(const std::type_info& step);
    virtual void SetDone(int value);
    virtual bool GetDone() const;

protected:
    /// A skipped step gets neither. (`OnStart` is the component's own start step, which every step gets.)
    virtual void OnTutorialStart() = 0;
    virtual void OnEnd() = 0;

    bool HasEnded() const { return hasEnded; }

private:
    bool hasEnded = false;
};

} // namespace Zembra::inline Tutorials

#pragma once

#include "framework/UI/UICommander.h"
#include "game/UI/Widgets/Tweeners.h"

#include <list>

namespace Zembra::Korvan {

/// An effect that runs a tweener `T` on its target, which is given one if it has none. It may run on several targets
/// at once: each run reports its end to its own callback. A second run on one target replaces the first.
template <class T>
class UITween : public AbsUITweenCommand {
public:
    decltype(T::from) from{};
    decltype(T::to) to{};
    Ease ease = Ease::Linear;

    void Execute(Ref<SceneObject> target, UICommander::OnState callback) override {
        AbsUITweenCommand::Execute(target, callback);
        OnState(callback, UICommandState::OnStart);

        const Ref<T> tweener = GetTweener(*target);
        tweener->from = from;
        tweener->to = to;
        tweener->style = Style();
        tweener->duration = Duration();
        tweener->ease = ease;

        AddListener(tweener, callback);
        tweener->Play();
    }

    float Duration() const { return duration; }
    Tweener::Style Style() const {
        if (style == TweenStyle::PingPong) return Tweener::Style::PingPong;
        return style == TweenStyle::Loop ? Tweener::Style::Loop : Tweener::Style::Once;
    }

    void Describe(Fields& fields) override {
        AbsUITweenCommand::Describe(fields);
        fields("from", from)("to", to)("ease", ease);
    }

private:
    /// Owns the listener for one run's end.
    struct Run : Tracked {
        explicit Run(Ref<T> running) : tweener(std::move(running)) {}

        Ref<T> tweener;
    };

    static Ref<T> GetTweener(SceneObject& target) { return target.GetOrAddComponent<T>(); }

    void AddListener(const Ref<T>& tweener, const UICommander::OnState& callback) {
        RemoveListener(tweener);
        const Run& run = runs.emplace_back(tweener);
        tweener->finished.Add({&run, [this, tweener, callback] { OnTweenFinished(tweener, callback); }});
    }

    /// Also forgets the runs whose targets are gone.
    void RemoveListener(const Ref<T>& tweener) {
        std::erase_if(runs, [&](const Run& run) { return !run.tweener || run.tweener == tweener; });
    }

    void OnTweenFinished(Ref<T> tweener, UICommander::OnState callback) {
        RemoveListener(tweener);
        OnState(callback, UICommandState::OnFinished);
    }

    std::list<Run> runs;
};

class UIAlphaTween : public UITween<AlphaTweener> {};
class UIAnchorTween : public UITween<TweenAnchor> {};
class UIScaleTween : public UITween<ScaleTweener> {};

} // namespace Zembra::Korvan

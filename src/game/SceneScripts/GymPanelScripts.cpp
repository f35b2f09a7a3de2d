// The small scripts of the boxer scene's gym panel.

#include "game/Global/KorvanTimer.h"
#include "game/Gym/GymManager.h"
#include "host/ui/HitArea.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tweener.h"

#include <fmt/core.h>

namespace Zembra::Korvan {

/// Greys the button of an exercise that is used up, and brings it back to life with the refill.
class gymbutton : public Component {
public:
    void Describe(Fields& fields) override {
        fields("gymRebtn", reflexBag.button)("gymSqbtn", squat.button)("gymSabtn", sandbag.button);
        fields("gymRetxt", reflexBag.text)("gymSqtxt", squat.text)("gymSatxt", sandbag.text);
    }

private:
    static constexpr Color usedUp{0.376f, 0.376f, 0.376f, 1};

    struct Exercise {
        ExerciseType type;
        Ref<SceneObject> button, text;
        bool isAlive = false;
    };

    void OnEnable() override { reflexBag.isAlive = squat.isAlive = sandbag.isAlive = false; }

    void OnUpdate() override {
        for (Exercise* exercise : {&reflexBag, &squat, &sandbag}) Show(*exercise);
    }

    static void Show(Exercise& exercise) {
        const bool alive = GymManager::Count(exercise.type) > 0;
        if (std::exchange(exercise.isAlive, alive) && alive) return;
        exercise.button->GetComponent<HitArea>()->SetEnabled(alive);
        exercise.button->GetComponent<Sprite>()->color = alive ? Colors::white : usedUp;
        exercise.text->SetActive(alive);
        const Ref<ScaleTweener> pulse = exercise.button->GetComponent<ScaleTweener>();
        alive ? pulse->Play() : pulse->SetEnabled(false);
    }

    Exercise reflexBag{ExerciseType::ReflexBag}, squat{ExerciseType::Squat}, sandbag{ExerciseType::Sandbag};
};

/// Counts down to the refill of the exercises, if one is under way when it starts.
class gymtime : public Component {
public:
    Ref<Label> txt;

    void Describe(Fields& fields) override { fields("txt", txt); }

private:
    void OnStart() override {
        if (const auto gymItem = BgTimer::GetInstance().GetItem(KorvanTimer::Session::gymRefresh)) due = gymItem->time;
    }

    void OnUpdate() override {
        if (!due || !txt->Owner().IsActive() || DateTime::Now() >= *due) return;
        const TimeSpan limited = *due - DateTime::Now();
        txt->text = fmt::format("DAILY TRAINING\nRefresh {:02}:{:02}:{:02}", static_cast<int>(limited.TotalHours()),
                                limited.Minutes(), limited.Seconds());
    }

    std::optional<DateTime> due;
};

namespace {
const Registered<gymbutton, gymtime> registered;
}

} // namespace Zembra::Korvan

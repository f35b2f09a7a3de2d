#include "game/SceneScripts/Masks.h"

#include "framework/Async/Handler.h"
#include "game/Utils/R.h"
#include "host/time/Time.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {

/// Notes that the career map has been shown.
class goforcm : public Component {
public:
    static inline bool gfcm = false;

private:
    void OnEnable() override { gfcm = true; }
};

/// Notes that the options have been shown.
class goforoptions : public Component {
public:
    static inline bool gfo = false;

private:
    void OnEnable() override { gfo = true; }
};

/// Times the main menu's mask, and spares it the player who comes back from the options or the career map.
class mainmenublacktime : public Component {
public:
    Ref<mainblack> mk;

    void Describe(Fields& fields) override { fields("mk", mk); }

private:
    static constexpr float firstSeconds = 2;
    static constexpr float laterSeconds = 1;
    static constexpr float optionsSeconds = 0.8f;
    static constexpr float careerMapSeconds = 1;

    // The two flags outlive the scene, so the calls that clear them have no owner.
    void OnEnable() override {
        Handler& handler = Handler::GetInstance();
        mk->tt = std::exchange(first, false) ? firstSeconds : laterSeconds;
        if (goforoptions::gfo) {
            mk->tt = 0;
            handler.HandleDelay([] { goforoptions::gfo = false; }, optionsSeconds);
        }
        if (goforcm::gfcm) {
            mk->mk->color.a = 0;
            handler.HandleDelay([] { goforcm::gfcm = false; }, careerMapSeconds);
            handler.HandleDelay({this, [this] { mk->mk->color.a = 1; }}, careerMapSeconds);
        }
    }

    static inline bool first = true;
};

/// Keeps its sprite untinted and opaque.
class opblack : public Component {
    void OnUpdate() override { GetComponent<Sprite>()->color = Colors::white; }
};

namespace {
const Registered<mainblack, mainmenublacktime, goforcm, goforoptions, opblack> registered;
}

void mainblack::OnEnable() {
    if (const Ref<SceneObject> hints = SceneObject::Find(R::SceneObject::tutorialpanel)) {
        mk->GetComponent<Anchor>()->container = hints;
    }
    time = 0;
}

void mainblack::OnUpdate() {
    time += Time::Delta();
    if (time > tt || (SceneObject::Find(R::SceneObject::right_screen) && SceneObject::Find(R::SceneObject::gympanel))) {
        mk->Owner().SetActive(false);
        time = 0;
    }
}

} // namespace Zembra::Korvan

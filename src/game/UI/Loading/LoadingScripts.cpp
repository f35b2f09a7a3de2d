// What the loading screen shows beside its bar.

#include "game/Utils/Res.h"
#include "host/core/Random.h"
#include "host/render/Texture.h"
#include "host/time/Time.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

#include <array>

namespace Zembra::Korvan {

/// Chooses the picture, and shows a random tip every few seconds.
class UILoadingTips : public Component {
public:
    Ref<Label> uiTips;
    float updateTime = 5;              ///< Seconds for each tip.
    std::shared_ptr<Texture> loading1; ///< The picture of the run's first loading screen.
    std::shared_ptr<Texture> loading2; ///< That of all later ones.
    Ref<SceneObject> load1;            ///< Carries a `Picture`.
    Ref<SceneObject> load2;            ///< Left out of the first loading screen.

    void Describe(Fields& fields) override {
        fields("uiTips", uiTips)("updateTime", updateTime)("loading1", loading1)("loading2", loading2);
        fields("load1", load1)("load2", load2);
    }

private:
    void OnCreate() override {
        load2->SetActive(!first);
        load1->GetComponent<Picture>()->texture = std::exchange(first, false) ? loading1 : loading2;
        load1->SetActive(true);
    }

    void OnUpdate() override {
        using namespace Res::Str::Tips;
        static constexpr std::array tips{TIPS_1, TIPS_2, TIPS_3, TIPS_4, TIPS_5, TIPS_6, TIPS_7};

        if (lastUpdateTime && Time::Now() - *lastUpdateTime < updateTime) return;
        lastUpdateTime = Time::Now();
        uiTips->text = tips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tips.size())))];
    }

    static inline bool first = true;
    std::optional<double> lastUpdateTime;
};

/// Counts dots: one, two, three, none.
class loadingdian : public Component {
public:
    Ref<Label> dian;

    void Describe(Fields& fields) override { fields("dian", dian); }

private:
    static constexpr float secondsForEach = 0.15f;
    static constexpr std::size_t mostDots = 3;

    void OnUpdate() override {
        now += Time::Delta();
        if (now <= secondsForEach) return;
        now = 0;
        n = (n + 1) % (mostDots + 1);
        dian->text = std::string(n, '.');
    }

    std::size_t n = 1;
    float now = 0;
};

/// Fades a flash together with the logo.
class logo : public Component {
public:
    Ref<Sprite> lo;
    Ref<Sprite> flash;

    void Describe(Fields& fields) override { fields("lo", lo)("flash", flash); }

private:
    void OnUpdate() override { flash->color.a = lo->color.a; }
};

namespace {
const Registered<UILoadingTips, loadingdian, logo> registered;
}

} // namespace Zembra::Korvan

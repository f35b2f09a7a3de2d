// The small scripts of the career map and of the career's view of the two boxers.

#include "game/Boxer/InitializerBoxer.h"
#include "game/Career/Roster.h"
#include "game/Data/BoxerInfo.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "host/prefs/Prefs.h"
#include "host/ui/Label.h"

#include <fmt/core.h>

namespace Zembra::Korvan {
namespace {

/// Shows the championship's part of the selection for a player who came by the career map, and hides it in quick play.
class openutilspanel : public Component {
public:
    Ref<SceneObject> utilspanel;

    void Describe(Fields& fields) override { fields("utilspanel", utilspanel); }

private:
    void OnStart() override {
        const std::string way = Prefs::GetString(PrefKeys::openutilspanel);
        if (way == "career" || way == "quick") utilspanel->SetActive(way == "career");
    }
};

/// Shows the opponent's place among those of his championship, the player included: "4/11".
class careermach : public Component {
public:
    Ref<InitializerBoxer> player2;
    Ref<Label> txt20;

    void Describe(Fields& fields) override { fields("player2", player2)("txt20", txt20); }

private:
    void OnUpdate() override {
        if (!player2->boxerInfo) return;
        if (!roster) roster = Roster::Read(KorvanSqlite::GetInstance());
        const std::optional<Roster::Place> place = roster->PlaceOf(*player2->boxerInfo->boxer);
        if (place) txt20->text = fmt::format("{}/{}", place->place, place->competitors);
    }

    std::optional<Roster> roster; ///< Read once: the championships' lists do not change in play.
};

/// Fades one panel along with another.
class careeritemalph : public Component {
public:
    Ref<Panel> careerItem, careermap;

    void Describe(Fields& fields) override { fields("careerItem", careerItem)("careermap", careermap); }

private:
    void OnLateUpdate() override { careerItem->alpha = careermap->alpha; }
};

/// A championship's pairing is fixed: this hides the arrows whenever the screen flow has activated them.
class hidecareerarrow : public Component {
public:
    Ref<SceneObject> utilspanel;
    std::array<Ref<SceneObject>, 8> arrows;

    void Describe(Fields& fields) override {
        auto& [a1, a2, a3, a4, a5, a6, a7, a8] = arrows;
        fields("utilspanel", utilspanel)("arrows1", a1)("arrows2", a2)("arrows3", a3)("arrows4", a4);
        fields("arrows5", a5)("arrows6", a6)("arrows7", a7)("arrows8", a8);
    }

private:
    void OnLateUpdate() override {
        utilspanel->SetActive(true);
        for (const Ref<SceneObject>& arrow : arrows) arrow->SetActive(false);
    }
};

const Registered<openutilspanel, careermach, careeritemalph, hidecareerarrow> registered;

} // namespace
} // namespace Zembra::Korvan

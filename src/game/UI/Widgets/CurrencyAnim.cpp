/*
 * Turns each posted currency event into a short-lived pop-up. The component registers a free
 * handler when it starts, and the handler works from the event alone, keeping no state between
 * gains. It creates the pop-up under the camera above the source widget, copies that widget's
 * anchor and layer, and sets icon, sound and amount. Two tweeners then move and fade it, and the
 * end of the move destroys it.
 */
#include "game/UI/Widgets/CurrencyAnim.h"

#include "framework/Events/EventManager.h"
#include "framework/Res/ResManager.h"
#include "framework/SceneObjects/SceneObjectHelper.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/SoundManager.h"
#include "host/render/Camera.h"
#include "host/ui/Label.h"
#include "host/ui/Tweener.h"

namespace Zembra::Korvan {
namespace {

const Registered<CurrencyAnim> registered;

constexpr Vec3 rise{0, 100, 0};

struct CurrencyLook {
    std::string_view currency;
    const char* icon;
    R::Name sound;
};

constexpr CurrencyLook looks[] = {{KorvanSqlite::CURRENCY_COINS, "currencypanel/currencycoins", R::Sound::fx_coins},
                                  {KorvanSqlite::CURRENCY_BUCKS, "currencypanel/currencybucks", R::Sound::fx_bucks}};

/// Puts the pop-up where `source` stands, and then leaves its position to the tweener.
void PlaceAt(Anchor& anchor, Anchor& source, Vec2 offset) {
    anchor.container = source.Container();
    anchor.side = source.side;
    anchor.relativeOffset = source.relativeOffset + offset;
    anchor.offset = source.offset;
    // Apply turns the copied fields into a position while the anchor is still enabled. The handler
    // later reads that position as the start of the move, so PlaceAt has to come first.
    anchor.Apply();
    anchor.SetEnabled(false);
}

void OnCurrencyAnimEvent(const CurrencyAnim::CurrencyAnimEvent& event) {
    SceneObject& widget = event.anchor->Owner();
    const Ref<SceneObject> popup =
        ResManager::Instantiate("UI/currencypop", &widget.GetComponentInParents<Camera>()->Owner());
    PlaceAt(*popup->GetComponent<Anchor>(), *event.anchor, event.offset);
    SceneObjectHelper::SetLayerRecursively(popup, widget.GetLayer());

    for (const CurrencyLook& look : looks) {
        if (look.currency != event.currency) continue;
        SoundManager::GetInstance().PlayEffect(look.sound);
        popup->FindChild(look.icon)->GetComponent<Widget>()->SetEnabled(true);
    }
    // Written for unknown currencies too: a count of 50 reads "+ 50", with or without an icon.
    popup->FindChild("currencypanel/currencytxt")->GetComponent<Label>()->text =
        "+ " + std::to_string(event.currencyCount);

    const Ref<PositionTweener> move = popup->GetComponent<PositionTweener>();
    // The target is relative to where the anchor put the pop-up: a start at (20, -40, 0) ends at
    // (20, 60, 0).
    move->from = popup->LocalPosition();
    move->to = move->from + rise;
    // The listener is added before Play, and holds its own Ref because the handler has returned by
    // the time the move ends. Nothing waits for the alpha tween, so a fade longer than the move
    // would be cut short.
    move->finished.Add({popup.Get(), [popup] { popup->Destroy(); }});
    move->Play();
    popup->GetComponent<AlphaTweener>()->Play();
}

} // namespace

void CurrencyAnim::OnStart() {
    EventManager::GetInstance().Register<CurrencyAnimEvent>({this, OnCurrencyAnimEvent});
}

} // namespace Zembra::Korvan

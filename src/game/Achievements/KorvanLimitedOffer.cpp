/*
 * Posts a fixed text for each state of the offer. Only the content is set, so the toast keeps the
 * default type `Queue` and waits its turn instead of cutting another short.
 */
#include "game/Achievements/KorvanLimitedOffer.h"

#include "framework/Events/EventManager.h"
#include "framework/UI/UIToaster.h"

namespace Zembra::Korvan {
namespace {

const Registered<KorvanLimitedOffer> registered;

void Toast(const char* content) {
    EventManager::GetInstance().Post<UIToaster::UIToastEvent>({.content = content});
}

} // namespace

void KorvanLimitedOffer::Show() {
    Toast("show limit offer time");
}

void KorvanLimitedOffer::ShowPopup() {
    Toast("show limit offer dialog");
}

void KorvanLimitedOffer::HidePopup() {
    Toast("hide limit offer dialog");
}

} // namespace Zembra::Korvan

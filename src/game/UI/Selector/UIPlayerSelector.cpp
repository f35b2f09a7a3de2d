/*
 * Fills the selector with one of three lists from `KorvanSqlite`, and can unlock boxers in the
 * list it holds.
 */
#include "game/UI/Selector/UIPlayerSelector.h"

#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan {
namespace {
const Registered<UIPlayerSelector> registered;
}

void UIPlayerSelector::quick() {
    SetItems(KorvanSqlite::GetInstance().GetOpponentInfos());
}

void UIPlayerSelector::adaptpopp() {
    SetItems(KorvanSqlite::GetInstance().adaptOpponentInfos());
}

void UIPlayerSelector::adaptp() {
    SetItems(KorvanSqlite::GetInstance().GetBoxerInfos());
}

void UIPlayerSelector::adaptopponent(int no) {
    // Runs through the whole list, so every entry of that `No` changes; without a match nothing
    // does.
    for (const Item& info : items) {
        if (info->boxer->No == no) info->boxer->Locked = false;
    }
}

} // namespace Zembra::Korvan

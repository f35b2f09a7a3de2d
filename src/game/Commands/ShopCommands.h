#pragma once

#include "game/Commands/PopupCommands.h"
#include "game/UI/Handler/UIHandlerShopSpecial.h"

/// Each turns the shop to one of its lists.
namespace Zembra::Korvan {

class ShopSpecials : public InstantCommand {
    void Run() override { goPool->FindComponent<UIHandlerShopSpecial>("ShopSpecial")->ShopSpecials(); }
};

class ShopRings : public InstantCommand {
    void Run() override { goPool->FindComponent<UIHandlerShopSpecial>("ShopSpecial")->ShopRings(); }
};

} // namespace Zembra::Korvan

#pragma once

#include "framework/Events/IEvent.h"
#include "game/Json/Records.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// A belt has been equipped.
struct BeltEvent : IEvent {};

/// Shows the player's belt, which his model does not wear. Without a belt the icon stays as it is.
class BeltAdapter : public Component {
public:
    Ref<Sprite> beltIcon;

    void Describe(Fields& fields) override { fields("beltIcon", beltIcon); }

    static bool IsBelt(const Props& item) { return item.PropID.find("Belt") != std::string::npos; }

    void UpdateBelt();
    /// Shows another belt until one is equipped.
    void tryiton(const std::string& iconPath);

private:
    void OnStart() override;
    void OnBeltEvent(const BeltEvent&) { UpdateBelt(); }
};

} // namespace Zembra::Korvan

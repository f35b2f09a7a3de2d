#pragma once

#include "game/Boxer/RenderBoxer.h"

namespace Zembra::Korvan {

/// Says which boxer a model shows. It shows `boxerInfo` when it starts; every later change comes through `Init`.
class InitializerBoxer : public Component {
public:
    std::shared_ptr<BoxerInfo> boxerInfo; ///< Null stands for the player's own boxer.
    Ref<RenderBoxer> renderBoxer;

    void Describe(Fields& fields) override { fields("renderBoxer", renderBoxer); }

    void Init() { Init(boxerInfo); }
    /// Shows that boxer, and leaves `boxerInfo` as it is.
    void Init(std::shared_ptr<BoxerInfo> info);

private:
    void OnStart() override;

    bool isDressed = false;
};

} // namespace Zembra::Korvan

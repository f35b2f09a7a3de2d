#pragma once

#include "game/Boxer/BoxerUtils.h"
#include "game/Json/Records.h"
#include "host/core/Ref.h"

namespace Zembra::Korvan {
class BoxerController;
}

namespace Zembra::Korvan::RagePunchs {

/// One boxer's rage punch: a combination that the opponent cannot answer, then an after-effect. Its class is named like
/// the `UID` of its row.
class RagePunchHandler : public Reflected, public Tracked {
public:
    std::shared_ptr<RagePunch> ragePunch;
    Ref<BoxerController> boxerController;

    /// Starts the combination, and notes its number in the preferences for the reaction and the banner.
    void DoRagePunch();

protected:
    RagePunchHandler(int ownNumber, std::vector<Strategy> punches)
        : number(ownNumber), combination(std::move(punches)) {}

    /// Follows a combination that was not broken off.
    virtual void RageEffect() {}

private:
    int number;
    std::vector<Strategy> combination;
};

} // namespace Zembra::Korvan::RagePunchs

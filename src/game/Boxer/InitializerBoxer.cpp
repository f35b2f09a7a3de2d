#include "game/Boxer/InitializerBoxer.h"

#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan {
namespace {

const Registered<InitializerBoxer> registered;

} // namespace

void InitializerBoxer::OnStart() {
    // A scene's script may have been first, and its choice stands.
    if (!isDressed) Init();
}

void InitializerBoxer::Init(std::shared_ptr<BoxerInfo> info) {
    isDressed = true;
    renderBoxer->Set(info ? std::move(info) : KorvanSqlite::GetInstance().GetPlayerInfo());
}

} // namespace Zembra::Korvan

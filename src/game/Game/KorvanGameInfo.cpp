#include "game/Game/KorvanGameInfo.h"

namespace Zembra::Korvan {
namespace {

const Registered<KorvanGameInfo> registered;

} // namespace
} // namespace Zembra::Korvan

/*
 * Registers the components; the singleton's logic is in the header's template.
 */
#include "game/UI/Widgets/MyFontManager.h"

namespace Zembra::Korvan {
namespace {

const Registered<MyFontManager, UIGlobalAtlas> registered;

} // namespace
} // namespace Zembra::Korvan

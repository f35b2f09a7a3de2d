/*
 * Registers the three concrete effects, whose work is done by the `UITween` template.
 */
#include "game/UI/Widgets/UICommand/UITween.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIAlphaTween, UIAnchorTween, UIScaleTween> registered;

} // namespace
} // namespace Zembra::Korvan

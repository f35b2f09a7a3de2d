#pragma once

/// The names of the interface's holder objects.
namespace Zembra::inline UI::UIUtils {

inline constexpr const char* UI = "_UI";
inline constexpr const char* SCENEOBJECTPOOL = "_SceneObjectPool";

} // namespace Zembra::inline UI::UIUtils

/*
 * Reaches the current activity for callers, turning a null one into an exception so that they get
 * a reference.
 */
#include "framework/Android/AppHelper.h"

#include "framework/Devs/DevException.h"

namespace Zembra::AppHelper {

Activity& RequireActivity() {
    Activity* activity = Activity::Current();
    if (!activity) throw DevException("There is no activity");
    return *activity;
}

void Rate(const std::string& packageName) {
    RequireActivity().Call("rate", {packageName});
}

} // namespace Zembra::AppHelper

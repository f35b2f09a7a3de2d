#pragma once

#include "host/activity/Activity.h"

namespace Zembra::AppHelper {

/// The activity. Throws `DevException` when there is none.
Activity& RequireActivity();

/// Asks the activity to open an app's rating page. A failure reaches the caller.
void Rate(const std::string& packageName);

} // namespace Zembra::AppHelper

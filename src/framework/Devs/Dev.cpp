#include "framework/Devs/Dev.h"

#include "framework/Devs/GUIItem.h"

namespace Zembra::Dev {

void LogGUI(const std::string& message) {
    GUITextItem::GetInstance().text = message;
}

void LogAll(const std::string& message) {
    Log::D(message);
    LogGUI(message);
}

} // namespace Zembra::Dev

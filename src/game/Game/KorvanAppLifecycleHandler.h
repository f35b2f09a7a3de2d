#pragma once

#include "framework/Android/AppLifecycleHandler.h"

namespace Zembra::Korvan {

/// Opens the game database at the start, and closes it when the activity stops or the game quits. After a stop, the
/// database's next use opens it again.
class KorvanAppLifecycleHandler : public DontDestroy<KorvanAppLifecycleHandler> {
public:
    void OnQuit() override { Close(); }

private:
    void OnStart() override;
    void Handle(AppLifecycleHandler::Message message);
    static void Close();
};

} // namespace Zembra::Korvan

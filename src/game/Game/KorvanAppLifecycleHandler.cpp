/*
 * Ties the game database's connection to the app's lifecycle.
 */
#include "game/Game/KorvanAppLifecycleHandler.h"

#include "framework/Async/Workers.h"
#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan {
namespace {
const Registered<KorvanAppLifecycleHandler> registered;
}

void KorvanAppLifecycleHandler::OnStart() {
    AppLifecycleHandler& lifecycle = AppLifecycleHandler::GetInstance();
    // Earlier handlers go first, so that `Handle` is not called twice for one message.
    lifecycle.Clear();
    lifecycle.onHandle.Add({this, &KorvanAppLifecycleHandler::Handle});
    KorvanSqlite::GetInstance();
}

void KorvanAppLifecycleHandler::Handle(AppLifecycleHandler::Message message) {
    if (message == AppLifecycleHandler::Message::onStop) Close();
}

void KorvanAppLifecycleHandler::Close() {
    // Workers finish before the connection closes, so none loses it in the middle of its work.
    Workers::JoinAll();
    KorvanSqlite::GetInstance().CloseConnection();
}

} // namespace Zembra::Korvan

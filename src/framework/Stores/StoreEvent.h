#pragma once

#include "framework/Events/EventManager.h"

namespace Zembra::inline Stores {

enum class StoreEventType { CurrencyUpdate, CurrencyNotEnough };

/// A balance has changed, or was too small for a purchase.
struct StoreEvent : IEvent {
    StoreEventType storeEventType = StoreEventType::CurrencyUpdate;
    std::string value; ///< The currency that was short.

    static void Post(StoreEventType type, std::string value = "") {
        EventManager::GetInstance().Post<StoreEvent>({{}, type, std::move(value)});
    }
};

} // namespace Zembra::inline Stores

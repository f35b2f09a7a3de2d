#pragma once

#include "framework/Stores/StoreItem.h"

namespace Zembra::inline Stores {

/// Marks an item that is used as soon as it is bought.
class IImmediate {};

/// An item that, once used, keeps reacting to the game. The store shares it, so it must be made as a `shared_ptr`.
class IContinuous {
public:
    virtual ~IContinuous() = default;

    virtual void StartListening(IStore& store) = 0;
    virtual void StopListening(IStore& store) = 0;
    virtual void OnHappen(IStore& store) = 0;

    void Register(IStore& store);
    void Unregister(IStore& store) const { store.Unregister(*this); }

protected:
    /// Hands it to the store and starts listening.
    void Begin(IStore& store);
};

class ImmediateItem : public NonconsumableItem, public IImmediate {
protected:
    void OnBuy(IStore& store) override { Spend(store); }
};

class ContinuousItem : public NonconsumableItem, public IContinuous {
protected:
    void OnBuy(IStore& store) override;
    void OnUse(IStore& store) override { Begin(store); }
};

class ImmeConsumableItem : public ConsumableItem, public IImmediate {
protected:
    void OnBuy(int count, IStore& store) override;
};

class ContConsumableItem : public ConsumableItem, public IContinuous {
protected:
    void OnUse(int, IStore& store) override { Begin(store); }
};

} // namespace Zembra::inline Stores

#pragma once

#include "framework/Stores/ItemKinds.h"
#include "game/Json/Records.h"

namespace Zembra::Korvan::inline Stores {

/// A shop item that stands for a `Props` row.
class IProps {
public:
    virtual ~IProps() = default;

    const std::shared_ptr<Props>& GetProps() const { return props; }
    void SetProps(std::shared_ptr<Props> row) { props = std::move(row); }

private:
    std::shared_ptr<Props> props;
};

class KorvanImmediateItem : public ImmediateItem, public IProps {};
class KorvanContinuousItem : public ContinuousItem, public IProps {};

// The shop's specials, each named as its row is, without the blanks.

/// Bouts pay twice the coins.
class DoubleRewards : public KorvanImmediateItem {
    void OnUse(IStore&) override;
};

/// Each exercise can be trained twice for each refill.
class GymVIPA : public KorvanImmediateItem {
    void OnUse(IStore&) override;
};

/// Training costs half.
class GymVIPB : public KorvanImmediateItem {
    void OnUse(IStore&) override;
};

/// A special whose effect only the shop's list applies.
class ListedSpecial : public KorvanImmediateItem {
    void OnUse(IStore&) override {}
};

class AllSkills : public ListedSpecial {};
class FullCustomization : public ListedSpecial {};
class DoubleEnergy : public ListedSpecial {};

} // namespace Zembra::Korvan::inline Stores

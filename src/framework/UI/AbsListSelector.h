#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline UI {

/// A list of shared records with a current one. An index outside the list answers null.
template <class T>
class IUISelector {
public:
    using Item = std::shared_ptr<T>;

    virtual ~IUISelector() = default;

    virtual Item GetItem(int index) const = 0;
    virtual Item Current() const = 0;
    virtual Item Next() = 0;
    virtual Item Last() = 0;
    virtual Item Goto(int index) = 0;
    virtual const std::vector<Item>& Items() const = 0;
    virtual void SetItems(std::vector<Item> newItems) = 0;
    virtual int CurrentIndex() const = 0;
    virtual void SetCurrentIndex(int index) = 0;
};

/// Base of a carousel or picker. The current index wraps at both ends, and every move goes through
/// `SetCurrentIndex`. Nothing refreshes by itself when the items change.
template <class T>
class AbsListSelector : public Component, public IUISelector<T> {
public:
    using Item = std::shared_ptr<T>;

    int GetItemCount() const { return static_cast<int>(items.size()); }
    Item GetItem(int index) const override {
        return index >= 0 && index < GetItemCount() ? items[static_cast<std::size_t>(index)] : nullptr;
    }

    Item Current() const override { return GetItem(CurrentIndex()); }
    Item Next() override { return MoveTo(CurrentIndex() + 1); }
    Item Last() override { return MoveTo(CurrentIndex() - 1); }
    Item Goto(int index) override { return MoveTo(index); }

    const std::vector<Item>& Items() const override { return items; }
    void SetItems(std::vector<Item> newItems) override { items = std::move(newItems); }

    int CurrentIndex() const override { return currentIndex; }
    /// Past the end gives the first item, and before the start the last.
    void SetCurrentIndex(int index) override {
        currentIndex = index >= GetItemCount() ? 0 : (index < 0 ? GetItemCount() - 1 : index);
    }

protected:
    std::vector<Item> items;
    int currentIndex = 0;

private:
    Item MoveTo(int index) {
        SetCurrentIndex(index);
        return GetItem(CurrentIndex());
    }
};

} // namespace Zembra::inline UI

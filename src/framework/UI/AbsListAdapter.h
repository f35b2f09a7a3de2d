#pragma once

#include "framework/UI/AbsListSelector.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Zembra::inline UI {

/// A list with one row object for each record. Rows are named after the record type and their index ("Props007"),
/// which is how click handlers tell them apart. Call `Reset` after changing the items.
template <class T>
class AbsListAdapter : public AbsListSelector<T> {
public:
    /// Fills a row for each item, each inside the guard, and destroys the rows left over.
    virtual void Reset() {
        for (int i = 0; i < this->GetItemCount(); ++i) Guard("list row", [&] { ResetView(i, GetOrNewView(i)); });
        while (GetViewCount() > this->GetItemCount()) RemoveView(GetViewCount() - 1);
    }

    const std::vector<Ref<SceneObject>>& Views() const { return views; }
    int GetViewCount() const { return static_cast<int>(views.size()); }
    /// Absent outside the list.
    Ref<SceneObject> GetView(int index) const {
        return HasView(index) ? views[static_cast<std::size_t>(index)] : nullptr;
    }

    /// The row at `index`, named afresh, or a new one there.
    Ref<SceneObject> GetOrNewView(int index) {
        if (index >= GetViewCount()) AddView(index, newView());
        const Ref<SceneObject> view = GetView(index);
        view->SetName(RowName(index));
        return view;
    }

    void AddView(const Ref<SceneObject>& view) { AddView(GetViewCount(), view); }
    /// Does nothing for a listed view. Throws `std::out_of_range` for an index that would leave a gap.
    void AddView(int index, const Ref<SceneObject>& view) {
        if (std::find(views.begin(), views.end(), view) != views.end()) return;
        if (index < 0 || index > GetViewCount()) throw std::out_of_range("There is no place for " + RowName(index));
        view->SetParent(GetTransform(), SceneObject::Keep::LocalPose);
        view->SetLocalPosition(Vec3(0));
        view->SetLocalEuler(Vec3(0));
        view->SetLocalScale(Vec3(1));
        view->SetName(RowName(index));
        views.insert(views.begin() + index, view);
    }

    /// Destroys the row, if there is one.
    void RemoveView(int index) {
        if (!HasView(index)) return;
        if (const Ref<SceneObject> view = GetView(index)) view->Destroy();
        views.erase(views.begin() + index);
    }

protected:
    /// The parent of the rows.
    virtual Ref<SceneObject> GetTransform() { return &this->Owner(); }
    virtual Ref<SceneObject> newView() { return SceneObject::Create("", GetTransform()); }
    /// Fills a row from the item at `index`.
    virtual void ResetView(int index, Ref<SceneObject> view) = 0;

    std::vector<Ref<SceneObject>> views;

private:
    static std::string RowName(int index) { return fmt::format("{}{:03}", Types::ShortName(typeid(T)), index); }
    bool HasView(int index) const { return index >= 0 && index < GetViewCount(); }
};

} // namespace Zembra::inline UI

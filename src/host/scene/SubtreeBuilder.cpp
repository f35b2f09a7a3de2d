/*
 * Builds object trees from expanded layouts, or copies an existing tree, in passes that must keep
 * their order. All objects and components are made first, then the fields are filled, and
 * `SettleComponents` comes last, so a field can refer to an object that stands later in the tree.
 * In a layout, each property, component and field is read on its own, and an exception becomes a
 * recorded fault while the rest goes on. The path functions serve references, which are looked up
 * relative to an origin object.
 */
#include "host/scene/SubtreeBuilder.h"

#include "host/scene/LayoutExpansion.h"

#include <algorithm>
#include <unordered_map>

namespace Zembra::inline Host {

// Links originals to their copies during one `Clone`. `copies` answers `CopyOf`, while
// `components` keeps the pairs whose fields are copied once the whole tree exists.
class CloneMap {
public:
    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
};

namespace {

// Ends every exception from `work` here, so that the caller's loop goes on to its next item. The
// object's path is built only on failure.
template <class Work>
void Attempt(const std::string& source, const SceneObject& object, const std::string& what, Work work) {
    try {
        work();
    } catch (...) {
        Faults::RecordCurrentException(source + ": object \"" + object.Path() + "\": " + what);
    }
}

// The codec reads over `value`, so whatever it leaves unwritten keeps the value passed in: ones
// for a scale, zeros for a position.
template <class T>
T ReadAs(const Json& json, T value = {}) {
    FieldCodec<T>::Read(json, value, {});
    return value;
}

// The part from '#' on does not count for the lookup: "Spin" and "Spin#2" name the same type, so
// one layout object can hold two of it under different keys.
const RegisteredType& ComponentTypeNamed(std::string_view key) {
    std::vector<const RegisteredType*> types = Types::Matching(key.substr(0, key.find('#')));
    if (types.size() > 1) {
        // A record or a command may share the short name.
        std::erase_if(types, [](const auto* type) { return !dynamic_cast<Component*>(type->create().get()); });
    }
    if (types.empty()) throw ContentError("there is no such component");
    if (types.size() > 1) throw ContentError("several components have that name: add the namespace");
    return *types.front();
}

// Finds the object that a written path means, or nothing. Leading dots are relative to `origin`:
// for "../../Door" the first call sees the rest "../Door" and recurses with the parent, where the
// rest is "Door" and the grandparent's child is taken. A leading slash starts at a root, and a
// plain name is searched outward from `origin`.
Ref<SceneObject> Resolve(std::string_view path, SceneObject& origin) {
    const auto [first, rest] = SplitPath(path);
    if (first == ".") return origin.FindChild(rest);
    if (first == "..") {
        if (!origin.Parent()) return nullptr;
        return rest.starts_with("..") ? Resolve(rest, *origin.Parent()) : origin.Parent()->FindChild(rest);
    }

    // What earlier scenes left behind is searched last, so that it cannot capture this layout's names.
    std::vector<Ref<SceneObject>> roots = SceneObject::Roots();
    // The partition keeps the order within both groups and returns the second one, so
    // `kept.begin()` is also the end of the roots that belong to this scene.
    const auto kept =
        std::ranges::stable_partition(roots, [](const auto& root) { return !root->IsKeptAcrossScenes(); });
    // For "/Hud/Score" the first name is empty and "Hud" has to be a root. Only the first root of
    // that name is tried, even if it has no "Score".
    if (first.empty()) {
        const auto [rootName, below] = SplitPath(rest);
        for (const Ref<SceneObject>& root : roots) {
            if (root->Name() == rootName) return root->FindChild(below);
        }
        return nullptr;
    }
    // Each round searches the whole subtrees of one object's children and then climbs, so a match
    // close to `origin` wins over one of the same name further out.
    for (Ref<SceneObject> scope = &origin; scope; scope = scope->Parent()) {
        if (Ref<SceneObject> found = SubtreeBuilder::FindNearest(scope->Children(), path)) return found;
    }
    const Ref<SceneObject> found = SubtreeBuilder::FindNearest({roots.begin(), kept.begin()}, path);
    return found ? found : SubtreeBuilder::FindNearest({kept.begin(), kept.end()}, path);
}

} // namespace

// "A/B/C" gives "A" and "B/C"; "A" gives "A" and an empty rest. Both views point into the caller's
// characters and must not outlive them.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

SceneObject& ResolveReference(std::string_view path, SceneObject* origin) {
    const Ref<SceneObject> found = origin ? Resolve(path, *origin) : nullptr;
    if (!found) throw ContentError("there is no object \"" + std::string(path) + "\"");
    return *found;
}

void ThrowNoComponent(const SceneObject& object, const std::type_info& wanted) {
    throw ContentError("\"" + object.Path() + "\" has no " + Types::ShortName(wanted));
}

// What lies outside the cloned tree is not in the map and comes back unchanged, as does null. A
// copy thus refers to its own parts but shares everything else with the original.
Tracked* CopyOf(Tracked* original, const CloneMap& map) {
    const auto entry = map.copies.find(original);
    return entry == map.copies.end() ? original : entry->second;
}

// Searches breadth first, by appending children to the queue while walking it. A doomed object is
// passed over with all that is below it. An object whose name fits but which lacks the rest of the
// path does not end the search.
Ref<SceneObject> SubtreeBuilder::FindNearest(std::vector<Ref<SceneObject>> starts, std::string_view path) {
    const auto [first, rest] = SplitPath(path);
    std::vector<SceneObject*> queue;
    for (const Ref<SceneObject>& start : starts) queue.push_back(start.Get());
    // By index, since `push_back` may move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const SceneObject& object = *queue[i];
        if (object.doomed) continue;
        if (Ref<SceneObject> found = object.name == first ? object.FindChild(rest) : nullptr) return found;
        for (const auto& child : object.children) queue.push_back(child.get());
    }
    return nullptr;
}

std::unique_ptr<Component> SubtreeBuilder::MakeComponent(const RegisteredType& type) {
    std::unique_ptr<Reflected> made = type.create();
    // Checked before `release`, so that on a throw `made` still owns the object and frees it.
    if (!dynamic_cast<Component*>(made.get())) throw ContentError(type.fullName + " is no component");
    return std::unique_ptr<Component>(dynamic_cast<Component*>(made.release()));
}

std::vector<SceneObject*> SubtreeBuilder::Build(std::span<const Json> layouts, SceneObject* parent,
                                                std::string_view suffix) {
    SubtreeBuilder builder;
    std::vector<SceneObject*> built;
    // No source is passed in, so each top layout has to bring its own under `layoutSourceKey`;
    // `BuildObject` dereferences it for every property.
    for (const Json& layout : layouts) built.push_back(&builder.BuildObject(layout, parent, nullptr));
    for (const Unfilled& unfilled : builder.unfilledComponents) Fill(unfilled);
    // Renaming waits until the fields are filled, so that references meet the names as written:
    // "/Door/Handle" still finds its root before that becomes "Door(Clone)".
    if (!suffix.empty()) {
        for (SceneObject* object : built) object->SetName(object->Name() + std::string(suffix));
    }
    SceneObject::SettleComponents(built);
    return built;
}

// Makes one object with its components, then its children. `source` passes down until a layout
// brings its own. The entries in `unfilledComponents` point into the layouts, which therefore have
// to stay in place until `Build` has filled them.
SceneObject& SubtreeBuilder::BuildObject(const Json& layout, SceneObject* parent, const std::string* source) {
    if (const Json* own = layout.Find(layoutSourceKey)) source = &own->AsText();
    const Json* name = layout.Find("name");
    SceneObject& object = *SceneObject::Create(name ? name->Spelling() : "", parent);
    // Every member is offered, also "name", "components" and "children"; `ReadProperty` ignores
    // the keys it does not handle.
    for (const Json::Member& property : layout.Members()) {
        Attempt(*source, object, property.key, [&] { ReadProperty(object, property); });
    }
    if (const Json* components = layout.Find("components")) {
        for (const Json::Member& written : components->Members()) {
            Attempt(*source, object, written.key, [&] {
                Component& component = object.Attach(MakeComponent(ComponentTypeNamed(written.key)));
                unfilledComponents.push_back({&component, &written, source});
            });
        }
    }
    if (const Json* children = layout.Find("children")) {
        for (const Json& child : children->Items()) BuildObject(child, &object, source);
    }
    return object;
}

void SubtreeBuilder::ReadProperty(SceneObject& object, const Json::Member& property) {
    const auto& [key, value] = property;
    if (key == "active") {
        object.activeSelf = value.AsBool();
        // This can only switch off: an object that is already inactive stays so when "active" is
        // written as true.
        object.active = object.active && object.activeSelf;
    } else if (key == "layer") {
        const std::optional<Layer> layer = LayerNamed(value.AsText());
        if (!layer) throw ContentError("there is no layer \"" + value.AsText() + "\"");
        object.layer = *layer;
    } else if (key == "position") {
        object.SetLocalPosition(ReadAs<Vec3>(value));
    } else if (key == "scale") {
        object.SetLocalScale(ReadAs(value, Vec3(1)));
    } else if (key == "rotation" && value.Items().size() == 4) {
        const auto xyzw = ReadAs<Vec4>(value);
        // The layout writes x, y, z, w but the constructor takes w first: [0, 0, 0, 1] becomes
        // `Quat(1, 0, 0, 0)`, no rotation. Any other number of items is read as Euler angles.
        object.SetLocalRotation(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z));
    } else if (key == "rotation") {
        object.SetLocalEuler(ReadAs<Vec3>(value));
    }
}

// "enabled" is a flag of the component itself and no described field, and "note" is skipped.
// Everything else goes to the described fields, with the owner as origin.
void SubtreeBuilder::Fill(const Unfilled& unfilled) {
    Component& component = *unfilled.component;
    const Fields fields = Fields::Of(component);
    for (const Json::Member& member : unfilled.written->value.Members()) {
        Attempt(*unfilled.source, component.Owner(), unfilled.written->key, [&] {
            if (member.key == "enabled") {
                component.isEnabled = member.value.AsBool();
            } else if (member.key != "note") {
                fields.ReadMember(member, {.origin = &component.Owner(), .strict = true});
            }
        });
    }
}

SceneObject* SubtreeBuilder::Clone(const SceneObject& original, SceneObject* parent) {
    // A copy placed inside its original would become part of the tree that is being copied.
    if (parent && parent->IsInside(original)) throw std::logic_error(original.Path() + " cannot be copied into itself");
    CloneMap map;
    SceneObject& copy = CloneObject(original, parent, map);
    for (const auto& [from, to] : map.components) {
        const Fields targets = Fields::Of(*to);
        auto target = targets.begin();
        // Both lists describe the same type, so they are walked in step and rely on one order of
        // fields. By now the map holds the whole tree, so references to later siblings are
        // redirected too.
        for (const Field& field : Fields::Of(*from)) field.type->clone(field.address, (target++)->address, map);
    }
    copy.SetName(copy.name + "(Clone)");
    SceneObject::SettleComponents({&copy});
    return &copy;
}

SceneObject& SubtreeBuilder::CloneObject(const SceneObject& original, SceneObject* parent, CloneMap& map) {
    SceneObject& copy = *SceneObject::Create(original.name, parent);
    map.copies[&original] = &copy;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.active = copy.active && copy.activeSelf;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    for (const Ref<Component>& component : original.GetComponents<Component>()) {
        const Component& from = *component;
        // `from` is a reference, so `typeid` gives the component's actual type. A component of an
        // unregistered type cannot be made anew and is left out of the copy.
        const RegisteredType* type = Types::Find(typeid(from));
        if (!type) continue;
        Component& to = copy.Attach(MakeComponent(*type));
        to.isEnabled = from.isEnabled;
        map.copies[&from] = &to;
        map.components.emplace_back(&from, &to);
    }
    for (const Ref<SceneObject>& child : original.Children()) CloneObject(*child, &copy, map);
    return copy;
}

} // namespace Zembra::inline Host

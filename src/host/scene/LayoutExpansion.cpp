/*
 * Turns a written layout into one plain tree, with templates, models, parameters and overrides
 * worked in. `ExpandFile` fills in the parameters of one file, then `Expand` builds each object in
 * two steps: `Base` supplies the tree it starts from, and `Overlay` lays the written keys over it.
 * Templates and children lead back into the same path. Errors gain object names and file sources
 * on their way out.
 */
#include "host/scene/LayoutExpansion.h"

#include "host/render/ModelLayout.h"
#include "host/scene/SubtreeBuilder.h"
#include "host/scene/Template.h"

#include <algorithm>
#include <array>

namespace Zembra::inline Host {
namespace {

// The layout itself is at depth 0, so templates may nest 16 deep and the next one is refused. This
// is what ends a template that contains itself.
constexpr int deepestTemplate = 16;
constexpr std::array<std::string_view, 6> plainKeys{"name", "active", "layer", "position", "rotation", "scale"};
constexpr std::array<std::string_view, 7> structuralKeys{"note",       "template",  "with",    "model",
                                                         "components", "overrides", "children"};

// Replaces parameters in all texts below `value`, but not in keys. With `size` = 3, "$size"
// becomes the number 3, while "${size}px" becomes the text "3px".
void Substitute(Json& value, const Json& parameters) {
    if (value.Is(Json::Kind::Array)) {
        for (Json& item : value.Items()) Substitute(item, parameters);
    } else if (value.Is(Json::Kind::Object)) {
        for (Json::Member& member : value.Members()) Substitute(member.value, parameters);
    } else if (value.Is(Json::Kind::Text) && value.AsText().find('$') != std::string::npos) {
        std::string text = value.AsText();
        // A text that is nothing but "$name" takes the parameter's value with its type, so a
        // parameter can also be a list or an object. For "${name}" this looks up "{name}",
        // normally finds nothing, and goes on to the marks below.
        if (const Json* whole = text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr) {
            value = *whole;
            return;
        }
        for (const auto& [name, parameter] : parameters.Members()) {
            const std::string mark = "${" + name + "}";
            const std::string spelling = parameter.Spelling();
            // Steps past the inserted text, or a value that contains its own mark would be
            // replaced without end.
            for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += spelling.size()) {
                text.replace(at, mark.size(), spelling);
            }
        }
        value = text;
    }
}

// Works on its own copy, so what the caller holds keeps its marks for the next use with other
// values.
Json WithParameters(Json written, const Json* given) {
    Json parameters = written.Find("parameters") ? written.At("parameters") : Json::Object();
    // Must go before the overlay, which refuses "parameters" as an unknown key.
    written.Erase("parameters");
    if (given) {
        for (const auto& [name, value] : given->Members()) {
            // The file's own list declares which names exist. The values there are defaults, and
            // `given` can replace them but not add to them.
            if (!parameters.Find(name)) throw ContentError("there is no parameter \"" + name + "\"");
            parameters[name] = value;
        }
    }
    if (!parameters.Members().empty()) Substitute(written, parameters);
    return written;
}

/// Where an object stands in a tree.
struct Place {
    std::vector<Json>* siblings;
    // An index into the list, not a pointer to the object, so that `Override` can erase it. Adding
    // or removing siblings makes it stale.
    std::size_t index;

    Json& Object() const { return (*siblings)[index]; }
};

/// The object at `path` below `tree`. Its first name may lie at any depth when `anyDepth`; the nearest wins.
std::optional<Place> FindPlace(Json& tree, std::string_view path, bool anyDepth) {
    const auto [first, rest] = SplitPath(path);
    // Serves as a queue while it grows: objects are visited level by level, which makes the
    // nearest match win. Without `anyDepth` it keeps just `tree`, and only direct children are
    // compared.
    std::vector<Json*> parents{&tree};
    for (std::size_t i = 0; i < parents.size(); ++i) {
        Json* children = parents[i]->Find("children");
        for (std::size_t index = 0; children && index < children->Items().size(); ++index) {
            const Place place{&children->Items(), index};
            const Json* name = place.Object().Find("name");
            if (name && name->Spelling() == first) {
                // When the rest of the path is not found below this match, the search goes on to
                // others of the same name.
                if (const auto found = rest.empty() ? place : FindPlace(place.Object(), rest, false)) return found;
            }
            if (anyDepth) parents.push_back(&place.Object());
        }
    }
    return std::nullopt;
}

// A null removes the component, and an empty object adds it without fields. Fields are replaced
// one by one as whole values, so a nested object is not merged.
void MergeComponents(Json& components, const Json& changes) {
    if (components.Is(Json::Kind::Null)) components = Json::Object();
    for (const auto& [type, fields] : changes.Members()) {
        if (fields.Is(Json::Kind::Null)) {
            components.Erase(type);
            continue;
        }
        if (!components.Find(type)) components[type] = Json::Object();
        for (const auto& [name, value] : fields.Members()) components[type][name] = value;
    }
}

// The expansion of one file. Each template gets an instance of its own, with its own source and a
// depth one greater.
class Expansion {
public:
    Json ExpandFile(const Json& written, const Json* parameters) const {
        try {
            Json tree = Expand(WithParameters(written, parameters));
            MarkSource(tree);
            return tree;
        } catch (const ContentError& error) {
            throw ContentError(source + ": " + error.what());
        }
    }

    // Only a reference, so the string must outlive the expansion.
    const std::string& source;
    int depth = 0;

private:
    void MarkSource(Json& tree) const {
        const Json* inner = tree.Find(layoutSourceKey);
        // A root is marked both in `Base` and at the end of `ExpandFile`. For layout A built on
        // template B, the first gives "A, from B", and this check keeps the second from adding A
        // again.
        if (inner && inner->AsText().starts_with(source)) return;
        tree[layoutSourceKey] = inner ? source + ", from " + inner->AsText() : source;
    }

    Json Expand(const Json& written) const {
        try {
            Json tree = Base(written);
            Overlay(tree, written);
            return tree;
        } catch (const ContentError& error) {
            const Json* name = written.Is(Json::Kind::Object) ? written.Find("name") : nullptr;
            if (!name) throw;
            // Each enclosing object adds its name in front, so the message reads as a path from
            // the outside in.
            throw ContentError("object \"" + name->Spelling() + "\": " + error.what());
        }
    }

    Json Base(const Json& written) const {
        if (const Json* model = written.Find("model")) return ModelLayout(model->AsText());
        const Json* path = written.Find("template");
        if (!path) return Json::Object();
        if (depth == deepestTemplate) throw ContentError("a template contains itself");
        const auto base = Resources::Require<Template>(path->AsText());
        // The values in "with" have already been filled in with this file's parameters, so a
        // template can pass its own on to the next.
        Json tree = Expansion{base->Source(), depth + 1}.ExpandFile(base->Written(), written.Find("with"));
        MarkSource(tree);
        return tree;
    }

    // The order matters: overrides run before the written children are added, so they reach only
    // objects that came from the base.
    void Overlay(Json& tree, const Json& written) const {
        for (const auto& [key, value] : written.Members()) {
            if (std::ranges::count(plainKeys, key) > 0) {
                tree[key] = value;
            } else if (std::ranges::count(structuralKeys, key) == 0) {
                throw ContentError("there is no key \"" + key + "\"");
            }
        }
        if (const Json* components = written.Find("components")) MergeComponents(tree["components"], *components);
        if (const Json* overrides = written.Find("overrides")) {
            for (const auto& [path, changes] : overrides->Members()) Override(tree, path, changes);
        }
        if (const Json* children = written.Find("children")) {
            if (!tree.Find("children")) tree["children"] = Json::Array();
            // Children are expanded by the same instance, so they count as the same file and
            // depth.
            for (const Json& child : children->Items()) tree["children"].Items().push_back(Expand(child));
        }
    }

    void Override(Json& tree, const std::string& path, const Json& changes) const {
        const std::optional<Place> place = FindPlace(tree, path, true);
        if (!place) throw ContentError("there is no object \"" + path + "\" to override");
        if (changes.Is(Json::Kind::Null)) {
            // Takes the object out together with everything below it.
            place->siblings->erase(place->siblings->begin() + static_cast<std::ptrdiff_t>(place->index));
            return;
        }
        // The object found is already expanded, so these keys would come too late to have an
        // effect.
        if (changes.Find("template") || changes.Find("with") || changes.Find("model")) {
            throw ContentError("the override of \"" + path + "\" cannot change its template or its parameters");
        }
        // The changes may hold overrides of their own, whose paths are then sought below this
        // object.
        Overlay(place->Object(), changes);
    }
};

} // namespace

Json ExpandLayout(const Json& written, const std::string& source) {
    // Without given values, the layout's own parameter defaults apply.
    return Expansion{source}.ExpandFile(written, nullptr);
}

} // namespace Zembra::inline Host

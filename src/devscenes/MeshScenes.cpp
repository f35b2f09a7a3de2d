// Samples of changing a mesh. Each changes a copy, since the loaded one is shared.
#include "framework/Devs/DevException.h"
#include "host/render/MeshRenderer.h"

namespace Zembra::Korvan::DevScenes {

/// Moves the vertices that the figure `all` shares with `oldHead` to those of `newHead`, and removes both heads.
/// A new head with more vertices than the old one is a fault, and changes nothing.
class MeshTest : public Component {
public:
    Ref<SceneObject> oldHead, newHead, all;
    std::vector<int> indexMap; ///< For each vertex of the old head, the figure's at the same place.

    void Describe(Fields& fields) override {
        fields("oldHead", oldHead)("newHead", newHead)("all", all)("indexMap", indexMap);
    }

private:
    static constexpr int noVertex = -1;
    static constexpr float samePlaceSquared = 1e-10f;

    static const MeshData& DataOf(const SceneObject& object) {
        const std::shared_ptr<Mesh>& mesh = object.GetComponent<MeshRenderer>()->mesh;
        if (!mesh) throw DevException(object.Name() + " has no mesh");
        return mesh->Data();
    }

    static int LastVertexAt(Vec3 place, const std::vector<Vec3>& vertices) {
        for (int i = static_cast<int>(vertices.size()) - 1; i >= 0; --i) {
            const Vec3 gap = vertices[i] - place;
            if (glm::dot(gap, gap) < samePlaceSquared) return i;
        }
        return noVertex;
    }

    void OnStart() override {
        MeshData figure = DataOf(*all);
        indexMap.clear();
        for (const Vec3& place : DataOf(*oldHead).positions) indexMap.push_back(LastVertexAt(place, figure.positions));

        const std::vector<Vec3>& newPlaces = DataOf(*newHead).positions;
        if (newPlaces.size() > indexMap.size()) throw DevException("the new head has more vertices than the old one");
        for (std::size_t i = 0; i < newPlaces.size(); ++i) {
            if (indexMap[i] != noVertex) figure.positions[indexMap[i]] = newPlaces[i];
        }
        all->GetComponent<MeshRenderer>()->mesh = std::make_shared<Mesh>(std::move(figure));
        oldHead->Destroy();
        newHead->Destroy();
    }
};

/// Doubles the texture coordinates of its object's mesh, when `set`.
class UVTest : public Component {
public:
    bool set = false;

    void Describe(Fields& fields) override { fields("set", set); }

private:
    void OnStart() override {
        if (!set) return;
        std::shared_ptr<Mesh>& mesh = GetComponent<MeshRenderer>()->mesh;
        MeshData data = mesh->Data();
        for (Vec2& uv : data.uvs) uv *= 2;
        mesh = std::make_shared<Mesh>(std::move(data));
    }
};

/// These two do nothing: their scenes are all layout.
class MeshTest1 : public Component {};
class MeshTest2 : public Component {};

namespace {
const Registered<MeshTest, UVTest, MeshTest1, MeshTest2> registered;
}

} // namespace Zembra::Korvan::DevScenes

// Nearest-hit ray casting over a bounding volume hierarchy. Compiled and called by rays.py.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

using Vec = std::array<float, 3>;
using Triangle = std::array<Vec, 3>;

// Arrays of this struct cross the C interface in both directions, so the order and size of its
// fields are part of the contract with the caller. `distance` is both input and output: the reach
// at first, then the nearest hit so far.
struct Hit {
    float distance, u, v;
    int triangle;
};

struct Box {
    // An empty box is inside out, so the first corner added replaces both limits on each axis.
    Vec low{INFINITY, INFINITY, INFINITY};
    Vec high{-INFINITY, -INFINITY, -INFINITY};

    void Add(const Triangle& triangle) {
        for (const Vec& corner : triangle) {
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], corner[axis]);
                high[axis] = std::max(high[axis], corner[axis]);
            }
        }
    }

    // Half the real surface area, which is enough because the results are only compared. A box of
    // 1 by 2 by 3 gives 2 + 6 + 3 = 11.
    float Area() const {
        const float x = high[0] - low[0], y = high[1] - low[1], z = high[2] - low[2];
        return x * y + y * z + z * x;
    }

    // Slab test: narrows the stretch from 0 to `reach` by the entry and exit distance on each
    // axis. For a box from 2 to 4 straight ahead, a reach of 1.5 fails, since 2 > 1.50015.
    bool Meets(const Vec& origin, const Vec& inverseDirection, float reach) const {
        float enter = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float a = (low[axis] - origin[axis]) * inverseDirection[axis];
            const float b = (high[axis] - origin[axis]) * inverseDirection[axis];
            enter = std::max(enter, std::min(a, b));
            reach = std::min(reach, std::max(a, b));
        }
        // The small margin keeps rounding from rejecting a flat box, where the entry and exit
        // distances coincide.
        return enter <= reach * 1.0001f;
    }
};

Vec Minus(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

class Tree {
public:
    // The triangles are neither copied nor owned, so the caller must keep the array alive and
    // unchanged as long as the tree. Building permutes `order` alone, so a reported index refers
    // to the caller's order.
    Tree(const Triangle* triangles, int count) : triangles(triangles), order(count) {
        std::iota(order.begin(), order.end(), 0);
        Build(0, count);
    }

    void Cast(const Vec& origin, const Vec& direction, bool cullBackFaces, Hit& hit) const {
        const Vec inverse{1 / direction[0], 1 / direction[1], 1 / direction[2]};
        // Walks the nodes without a stack: `++at` enters the first child or the following subtree,
        // and `next` jumps over a subtree that is missed. Each hit shortens `hit.distance`, so
        // later boxes are rejected sooner.
        for (size_t at = 0; at < nodes.size();) {
            const Node& node = nodes[at];
            if (!node.box.Meets(origin, inverse, hit.distance)) {
                at = node.next;
                continue;
            }
            // An inner node has the empty range 0 to 0, so this loop does nothing there.
            for (int i = node.first; i < node.last; ++i) {
                Intersect(order[i], origin, direction, cullBackFaces, hit);
            }
            ++at;
        }
    }

private:
    /// Stored depth first. `next` follows the node's subtree; only a leaf has a range of `order`.
    struct Node {
        Box box;
        size_t next = 0;
        int first = 0, last = 0;
    };

    static constexpr int leafSize = 4;

    void Sort(int first, int last, int axis) {
        // The sum is three times the centroid, which sorts the same without a division.
        const auto centre = [&](int i) {
            return triangles[i][0][axis] + triangles[i][1][axis] + triangles[i][2][axis];
        };
        // The end is computed by pointer arithmetic because `order[last]` may be one past the last
        // element.
        std::stable_sort(&order[first], &order[first] + (last - first),
                         [&](int a, int b) { return centre(a) < centre(b); });
    }

    /// Sorts the range along its best axis and returns the cut with the least surface area cost.
    int Split(int first, int last) {
        float bestCost = INFINITY;
        // The middle cut stands if no cost is below infinity, for example with non-finite corners.
        // Both parts are still non-empty, so the recursion ends.
        int bestAxis = 0, bestCut = (first + last) / 2;
        std::vector<float> tailArea(last - first);
        for (int axis = 0; axis < 3; ++axis) {
            Sort(first, last, axis);
            Box head, tail;
            for (int i = last - 1; i > first; --i) {
                tail.Add(triangles[order[i]]);
                // Holds the area around triangles `i` to `last - 1`, so the sweep below can price
                // every cut in one pass.
                tailArea[i - first] = tail.Area();
            }
            for (int cut = first + 1; cut < last; ++cut) {
                head.Add(triangles[order[cut - 1]]);
                // Area stands for the chance that a ray enters a part, and the count for the work
                // inside. With areas 3 and 5 and six triangles cut after two, the cost is 3 * 2 +
                // 5 * 4 = 26.
                const float cost = head.Area() * (cut - first) + tailArea[cut - first] * (last - cut);
                if (cost < bestCost) {
                    bestCost = cost;
                    bestAxis = axis;
                    bestCut = cut;
                }
            }
        }
        // The loop leaves the range sorted along the last axis, so the winning order has to be
        // restored before the cut is used.
        Sort(first, last, bestAxis);
        return bestCut;
    }

    void Build(int first, int last) {
        // An index, not a reference: the recursive calls grow `nodes`, which can move its
        // elements.
        const size_t at = nodes.size();
        nodes.emplace_back();
        for (int i = first; i < last; ++i) {
            nodes[at].box.Add(triangles[order[i]]);
        }
        if (last - first <= leafSize) {
            nodes[at].first = first;
            nodes[at].last = last;
        } else {
            const int cut = Split(first, last);
            Build(first, cut);
            Build(cut, last);
        }
        // Must come after the children are appended. A root with two leaves gets `next` 3, and the
        // leaves at 1 and 2 get 2 and 3.
        nodes[at].next = nodes.size();
    }

    // Möller-Trumbore test: solves for the distance and for `u` and `v`, the weights of corners
    // `b` and `c`. The distance is in multiples of the direction's length.
    void Intersect(int index, const Vec& origin, const Vec& direction, bool cullBackFaces, Hit& hit) const {
        const auto& [a, b, c] = triangles[index];
        const Vec ab = Minus(b, a), ac = Minus(c, a), p = Cross(direction, ac);
        const float facing = Dot(ab, p);
        // `facing` is positive when the ray runs against the normal `ab` x `ac`, so culling drops
        // negative values too. Values near zero mean a parallel ray or a degenerate triangle, and
        // would spoil the divisions below.
        if ((cullBackFaces ? facing : std::abs(facing)) < 1e-10f) {
            return;
        }
        const Vec offset = Minus(origin, a), q = Cross(offset, ab);
        const float u = Dot(offset, p) / facing, v = Dot(direction, q) / facing, distance = Dot(ac, q) / facing;
        // The strict comparison keeps the triangle tested first when two are equally far.
        if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && distance < hit.distance) {
            hit = {distance, u, v, index};
        }
    }

    const Triangle* triangles;
    std::vector<int> order;
    std::vector<Node> nodes;
};

} // namespace

extern "C" {

// The caller owns the result and must release it with `FreeTree`.
void* MakeTree(const Triangle* triangles, int count) {
    return new Tree(triangles, count);
}

void FreeTree(void* tree) {
    delete static_cast<Tree*>(tree);
}

/// Each hit comes in holding its ray's reach, and is left alone when the ray meets nothing nearer.
void Cast(const void* tree, const Vec* origins, const Vec* directions, int count, bool cullBackFaces, Hit* hits) {
    for (int i = 0; i < count; ++i) {
        static_cast<const Tree*>(tree)->Cast(origins[i], directions[i], cullBackFaces, hits[i]);
    }
}
}

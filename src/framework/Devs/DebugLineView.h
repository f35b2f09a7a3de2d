#pragma once

#include "host/core/Ref.h"
#include "host/render/Drawable.h"
#include "host/render/Material.h"

namespace Zembra::inline Devs {

/// Shows the debug lines of the current frame. A developer adds it to a scene; without one they go nowhere.
class DebugLineView : public Drawable {
public:
    struct Line {
        Vec3 start;
        Vec3 end;
        Color color;
    };

    /// Hands a line to the scene's view, if it has one.
    static void Add(const Line& line);

    void Draw(DrawList& list) const override;

private:
    void OnCreate() override;

    static inline Ref<DebugLineView> current;

    Material material;
    std::vector<Line> lines;
    std::int64_t frame = -1; ///< The one that `lines` belong to.
};

} // namespace Zembra::inline Devs

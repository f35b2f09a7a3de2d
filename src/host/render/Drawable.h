#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline Host {

class DrawList;

/// Base of the components that cameras see while they are live.
class Drawable : public Component {
public:
    /// From this sort order on, a transparent thing lies over its camera's canvas.
    static constexpr int overCanvas = 1000;

    void Describe(Fields& fields) override { fields("sortOrder", sortOrder); }

    /// Adds what it shows to one camera's list.
    virtual void Draw(DrawList& list) const = 0;

    int sortOrder = 0; ///< Among transparent things a higher one draws later; equals draw from far to near.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zembra::inline Host

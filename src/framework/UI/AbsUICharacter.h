#pragma once

#include <string>

namespace Zembra {

class AbsUIEpic;
class AbsUIMinister;

/// A named member of a screen flow. The flow's controller owns them all, so they may point at each other.
class AbsUICharacter {
public:
    virtual ~AbsUICharacter() = default;

    virtual std::string GetName() const = 0;
};

/// A screen. In each hook the other party of the move may be null.
class AbsUIDominator : public AbsUICharacter {
public:
    AbsUIDominator* Predecessor = nullptr; ///< The screen it was entered from.
    AbsUIDominator* Usuper = nullptr;      ///< The screen that last replaced it.

    /// Going forward: it is entered, or left.
    virtual void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) = 0;
    virtual void Usurped(AbsUIEpic& epic, AbsUIDominator* usurper) = 0;
    /// Going back: it is returned to, or left.
    virtual void Suppress(AbsUIEpic& epic, AbsUIDominator* suppressed) = 0;
    virtual void Suppressed(AbsUIEpic& epic, AbsUIDominator* suppresser) = 0;
    /// An overlay is shown over it, or hidden.
    virtual void Assist(AbsUIEpic& epic, AbsUIMinister* minister) = 0;
    virtual void Retire(AbsUIEpic& epic, AbsUIMinister* minister) = 0;
};

/// An overlay. The screen below it may be null.
class AbsUIMinister : public AbsUICharacter {
public:
    virtual void Assist(AbsUIEpic& epic, AbsUIDominator* dominator) = 0;
    virtual void Retire(AbsUIEpic& epic, AbsUIDominator* dominator) = 0;
};

} // namespace Zembra

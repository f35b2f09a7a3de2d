#pragma once

#include "framework/UI/AbsUICharacter.h"
#include "host/scene/Component.h"

#include <map>

namespace Zembra {

/// The controller of a scene's screen flow: it keeps the current screen and calls the hooks of each move, all inside
/// the call. Every form by name ends in the virtual form by object; an unknown name stands for no screen.
class AbsUIEpic : public Component {
public:
    using Oppositions = std::map<std::string, std::shared_ptr<AbsUIDominator>>;
    using Ministers = std::map<std::string, std::shared_ptr<AbsUIMinister>>;

    AbsUIDominator* potentate = nullptr; ///< The current screen.

    virtual AbsUIDominator* FindDominator(const std::string& name) const;
    virtual AbsUIMinister* FindMinister(const std::string& name) const;

    /// Goes forward. An empty second name means the usurper's predecessor, and throws when there is no usurper.
    void Usurp(const std::string& usurperName) { Usurp(FindDominator(usurperName), potentate); }
    void Usurp(const std::string& usurperName, const std::string& usurpedName);
    virtual void Usurp(AbsUIDominator* usurper, AbsUIDominator* usurped);

    /// Goes back to the current screen's predecessor; throws when no screen is current.
    void Suppress();
    /// Goes back to a named screen. An empty second name is read as by `Usurp`.
    void Suppress(const std::string& suppresserName) { Suppress(FindDominator(suppresserName), potentate); }
    void Suppress(const std::string& suppresserName, const std::string& suppressedName);
    /// Changes no link. Without a suppresser the current screen stays current.
    virtual void Suppress(AbsUIDominator* suppresser, AbsUIDominator* suppressed);

    /// Shows an overlay.
    void Assist(const std::string& ministerName) { Assist(potentate, FindMinister(ministerName)); }
    void Assist(const std::string& dominatorName, const std::string& ministerName);
    virtual void Assist(AbsUIDominator* dominator, AbsUIMinister* minister);

    /// Hides an overlay.
    void Retire(const std::string& ministerName) { Retire(potentate, FindMinister(ministerName)); }
    void Retire(const std::string& dominatorName, const std::string& ministerName);
    virtual void Retire(AbsUIDominator* dominator, AbsUIMinister* minister);

protected:
    /// Makes the tables and enters the first screen.
    void OnCreate() override;

    /// The first screen: one of the table, which is made by then.
    virtual AbsUIDominator* GenOriginator() = 0;
    virtual Oppositions GenOppositions() = 0;
    virtual Ministers GenMinisters() = 0;

    Oppositions oppositions;
    Ministers ministers;

private:
    /// The screen that `arriving` takes the place of.
    AbsUIDominator* Leaving(AbsUIDominator* arriving, const std::string& name) const;
};

} // namespace Zembra

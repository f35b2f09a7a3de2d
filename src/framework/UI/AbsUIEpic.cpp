/*
 * Moves a flow between its screens and overlays, which are looked up by name in two tables.
 * Forward moves record links between the screens, and going back follows `Predecessor`.
 * `potentate` is the current screen; both kinds of move update it after the hooks have run, so
 * during a hook it still holds the earlier value. Overlays leave it alone.
 */
#include "framework/UI/AbsUIEpic.h"

#include "framework/Devs/Dev.h"
#include "framework/Devs/DevException.h"
#include "host/scene/SceneLoader.h"

#include <fmt/core.h>

namespace Zembra {
namespace {

/// `which` says what the flow lacks, for the fault that follows.
AbsUIDominator& Required(AbsUIDominator* screen, std::string_view which) {
    if (!screen)
        throw DevException(fmt::format("the screen flow of scene {} has no {}", SceneLoader::CurrentName(), which));
    return *screen;
}

template <class Table>
auto* LookUp(const Table& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second.get();
}

} // namespace

void AbsUIEpic::OnCreate() {
    // Both tables are filled before the first move, which looks its screen up by name.
    oppositions = GenOppositions();
    ministers = GenMinisters();
    Usurp(Required(GenOriginator(), "first screen").GetName());
}

AbsUIDominator* AbsUIEpic::FindDominator(const std::string& name) const {
    return LookUp(oppositions, name);
}

AbsUIMinister* AbsUIEpic::FindMinister(const std::string& name) const {
    return LookUp(ministers, name);
}

AbsUIDominator* AbsUIEpic::Leaving(AbsUIDominator* arriving, const std::string& name) const {
    // An empty name stands for the screen recorded as `Predecessor` of the arriving one, which
    // must then exist. An unknown name gives null instead of a fault.
    return name.empty() ? Required(arriving, "such screen").Predecessor : FindDominator(name);
}

void AbsUIEpic::Usurp(const std::string& usurperName, const std::string& usurpedName) {
    AbsUIDominator* usurper = FindDominator(usurperName);
    Usurp(usurper, Leaving(usurper, usurpedName));
}

void AbsUIEpic::Usurp(AbsUIDominator* usurper, AbsUIDominator* usurped) {
    // Stops a screen from becoming its own `Predecessor`, and covers two nulls.
    if (usurper == usurped) return;
    if (usurper) Dev::Log::D("usurper.Name:", usurper->GetName());
    if (usurped) Dev::Log::D("usurped.Name:", usurped->GetName());
    if (usurper) {
        // The link is set before the hook, so the hook can already read it.
        usurper->Predecessor = usurped;
        usurper->Usurp(*this, usurped);
    }
    if (usurped) {
        usurped->Usuper = usurper;
        usurped->Usurped(*this, usurper);
    }
    potentate = usurper;
}

void AbsUIEpic::Suppress() {
    AbsUIDominator& current = Required(potentate, "current screen to go back from");
    Dev::Log::D("potentate  :     ", Types::ShortName(typeid(current)));
    // After moves from A to B to C, this returns to B, and a second call to A, since going back
    // leaves the links as they were.
    Suppress(current.Predecessor, &current);
}

void AbsUIEpic::Suppress(const std::string& suppresserName, const std::string& suppressedName) {
    AbsUIDominator* suppresser = FindDominator(suppresserName);
    Suppress(suppresser, Leaving(suppresser, suppressedName));
}

void AbsUIEpic::Suppress(AbsUIDominator* suppresser, AbsUIDominator* suppressed) {
    if (suppresser == suppressed) return;
    if (suppresser) suppresser->Suppress(*this, suppressed);
    if (suppressed) suppressed->Suppressed(*this, suppresser);
    // Going back from a screen without a `Predecessor` still calls its `Suppressed` hook, but it
    // remains the current one.
    if (suppresser) potentate = suppresser;
}

void AbsUIEpic::Assist(const std::string& dominatorName, const std::string& ministerName) {
    Assist(FindDominator(dominatorName), FindMinister(ministerName));
}

void AbsUIEpic::Assist(AbsUIDominator* dominator, AbsUIMinister* minister) {
    // The screen hears first, then the overlay. If one is null, the other is still told and
    // receives the null.
    if (dominator) dominator->Assist(*this, minister);
    if (minister) minister->Assist(*this, dominator);
}

void AbsUIEpic::Retire(const std::string& dominatorName, const std::string& ministerName) {
    Retire(FindDominator(dominatorName), FindMinister(ministerName));
}

void AbsUIEpic::Retire(AbsUIDominator* dominator, AbsUIMinister* minister) {
    if (dominator) dominator->Retire(*this, minister);
    if (minister) minister->Retire(*this, dominator);
}

} // namespace Zembra

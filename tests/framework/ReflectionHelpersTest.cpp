/*
 * Checks the helpers that reach members by name: setting by path, cached field lookup, properties
 * kept in the preferences, and filling fields from the scene. The sample types name their members
 * in Describe, and attributes given there or at a property call carry keys, defaults and sources.
 * Preferences are the shared state: a value written through one object or directly is seen by the
 * next reader.
 */
#include "framework/AOP/Intercepted.h"
#include "framework/AOP/MessageHandlers.h"
#include "framework/CS/ClassHelper.h"
#include "framework/CS/Reflections/ReflectionExtentions.h"
#include "framework/Initializers/Initializer.h"
#include "host/prefs/Prefs.h"
#include "host/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace Samples {

struct Tally : Reflected {
    int landed = 0;

    void Describe(Fields& fields) override { fields("landed", landed); }
};

struct Card : Reflected {
    float share = 0.7f;
    Tally tally;

    void Describe(Fields& fields) override { fields("share", share, AopMethodAttribute{"odds"})("tally", tally); }
};

const Registered<Card> registered;

class Options : public Intercepted<PrefMessageHandler> {
public:
    int Target() { return Get("targetScore", target); }
    void SetTarget(int value) { Set("targetScore", target, value); }
    bool Sound() { return Get("sound", sound, AopPrefAttribute{"sound", true}); }
    float Volume() { return Get("volume", volume, AopPrefAttribute{"volume", std::string("loud")}); }

private:
    int target = 0;
    bool sound = false;
    float volume = 0.5f;
};

struct Wired : Reflected {
    Ref<SceneObject> ring, kept;
    Ref<MeshRenderer> canvas;
    int rounds = 0, stored = 0, mistyped = 4;

    // Canvas takes its renderer from the object held in the field ring, which is described before
    // it.
    void Describe(Fields& fields) override {
        fields("ring", ring, SceneObjectInitAttribute{"Ring"})("kept", kept, SceneObjectInitAttribute{"Ring"});
        fields("canvas", canvas, ComponentInitAttribute::Of<MeshRenderer>(ComponentType::Field, "ring"));
        fields("rounds", rounds, PrefInitAttribute{"rounds", PrefType::Integer, 3});
        fields("stored", stored, PrefInitAttribute{"stored", PrefType::Integer, 3});
        // The preference is asked for as a float while the member is an int, so the member keeps
        // its 4.
        fields("mistyped", mistyped, PrefInitAttribute{"stored", PrefType::Float, 1.0f});
    }
};

} // namespace Samples
namespace {

using namespace Samples;
using ReflectionHelpers = EngineTest;

TEST_F(ReflectionHelpers, APathSetsAMembersMemberAndABadOneIsOnlyLogged) {
    Card card;
    ClassHelper::SetProperty(card, "tally.landed", 5);
    // Tally has no member thrown and share cannot take a word. Both calls leave the card as it was
    // and add one log line each, which makes the two counted below.
    ClassHelper::SetProperty(card, "tally.thrown", 6);
    ClassHelper::SetProperty(card, "share", "most");
    EXPECT_EQ(ClassHelper::ToString(card), "[Card\n    share:0.7\n    tally:{\"landed\":5}\n]");
    EXPECT_EQ(log.size(), 2U);
}

TEST_F(ReflectionHelpers, ACachedFieldReachesAnyObjectOfItsType) {
    using namespace ReflectionExtentions;
    const FieldInfo* share = GetFieldZembra(typeid(Card), "share");
    ASSERT_TRUE(share);
    // Equal pointers show that the second lookup returns the cached entry. Names are compared with
    // their case, so Share finds nothing.
    EXPECT_EQ(share, GetFieldZembra(typeid(Card), "share"));
    EXPECT_FALSE(GetFieldZembra(typeid(Card), "Share"));

    Card card;
    EXPECT_EQ(share->In<float>(card), &card.share);
    // Asking for the wrong member type gives null and not a reinterpreted address.
    EXPECT_FALSE(share->In<int>(card));
    EXPECT_EQ(GetCustomAttributeZembra<AopMethodAttribute>(*share)->Test, "odds");
    EXPECT_FALSE(GetCustomAttributeZembra<AopPrefAttribute>(*share));
}

TEST_F(ReflectionHelpers, InterceptedPropertiesLiveInThePreferences) {
    Options().SetTarget(12);
    // Without an attribute the key is the full type name, two underscores and the property name
    // without the letters "get": targetScore becomes tarScore.
    EXPECT_EQ(Prefs::GetInt("Zembra.Samples.Options__tarScore"), 12);

    Options options;
    EXPECT_EQ(options.Target(), 12);
    EXPECT_TRUE(options.Sound());
    // A stored 2 does not read as true, and it also overrides the attribute's default of true.
    Prefs::SetInt("sound", 2);
    EXPECT_FALSE(options.Sound());
    EXPECT_EQ(options.Volume(), 0.5f) << "a default of another type leaves the getter's own answer";
}

TEST_F(ReflectionHelpers, TheInitializerFillsFieldsFromTheSceneAndThePreferences) {
    const Ref<SceneObject> ring = Place(R"({"name": "Ring", "components": {"MeshRenderer": {}}})");
    Prefs::SetInt("stored", 9);
    Wired wired;
    // A reference that is already set is left alone, although an object called Ring exists.
    wired.kept = SceneObject::Create("Other");

    Initializer::Initialize(wired, nullptr);
    EXPECT_EQ(wired.ring, ring);
    EXPECT_EQ(wired.kept->Name(), "Other");
    EXPECT_EQ(wired.canvas, ring->GetComponent<MeshRenderer>());
    // Nothing is stored for rounds, so its default 3 applies; the stored 9 beats the default 3;
    // mistyped is untouched.
    EXPECT_EQ(std::tuple(wired.rounds, wired.stored, wired.mistyped), std::tuple(3, 9, 4));
}

} // namespace
} // namespace Zembra

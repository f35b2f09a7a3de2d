/*
 * Checks the arena around the fight: objects that place themselves by rules, spectators and their
 * reactions, crowd sounds and camera flashes. The tests build scene objects from JSON or
 * templates, let simulated time run and then read transforms, playing clips or materials. Where
 * chance is involved they check counts and ranges instead of exact outcomes.
 */
#include "game/Arena/ArenaLights.h"
#include "game/Arena/ViewerController.h"
#include "game/Arena/ViewerReaction.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Game/GameEvent.h"
#include "game/Game/SoundManager.h"
#include "host/animation/ClipPlayer.h"
#include "host/core/Random.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Template.h"
#include "support/SceneChange.h"

#include <set>

namespace Zembra::Korvan {
namespace {

using Arena = SceneChangeTest;

// Allows a thousandth of a unit, since rotations leave small rounding errors.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, Vec3(expected)) < 0.001f;
}

TEST_F(Arena, PlacersStandAndLookWhereTheirRulesSay) {
    // Turned by 90 degrees, "a" faces along +x, so a local offset along z moves things along x.
    // "b" and "c" face along +z.
    Place(R"({"name": "a", "position": [4, 0, 0], "rotation": [0, 90, 0]})");
    Place(R"({"name": "b", "position": [0, 0, 4]})");
    Place(R"({"name": "c"})");
    // The Tracer's offset (0, 1, 2) is turned with "a" and gives (6, 1, 0); from there "b" lies at
    // (-6, -1, 4). FollowTarget turns 90 degrees further, to face -z, and its offset follows that
    // turn. The Line stands midway and looks from left to right. The Triangle stands halfway
    // between "c" and the Line's point (2, 0, 2), looking towards it.
    const struct {
        std::string component;
        Vec3 position, direction;
    } cases[] = {
        // So quick that a frame covers more than the whole way.
        {R"("Tracer": {"location": "/a", "positionOffset": [0, 1, 2], "target": "/b", "t": 500})",
         {6, 1, 0},
         {-6, -1, 4}},
        {R"("Follower": {"target": "/a", "t": 500})", {4, 0, 0}, {1, 0, 0}},
        {R"("Follower": {})", {0, 0, 0}, {0, 0, 1}},
        {R"("FollowTarget": {"target": "/a", "rotationOffset": [0, 90, 0], "positionOffset": [0, 0, 1]})",
         {4, 0, -1},
         {0, 0, -1}},
        {R"("LookAt": {"location": "/b", "target": "/a", "targetPositionOffset": [0, 0, 1]})", {0, 0, 4}, {5, 0, -4}},
        {R"("Line": {"left": "/a", "right": "/b"})", {2, 0, 2}, {-1, 0, 1}},
        {R"("Triangle": {"left": "/a", "right": "/b", "back": "/c"})", {1, 0, 1}, {1, 0, 1}},
    };
    for (const auto& each : cases) {
        const Ref<SceneObject> placed = Place(R"({"components": {)" + each.component + "}}");
        RunFrames();
        EXPECT_THAT(placed->Position(), IsAt(each.position)) << each.component;
        EXPECT_THAT(placed->Forward(), IsAt(Normalized(each.direction))) << each.component;
    }
}

TEST_F(Arena, EachSpectatorTakesUpAClipOfHisKind) {
    // The theatre's crowd has men and women, seated and standing.
    const Ref<SceneObject> crowd = Instantiate("Scene/Auditorium/crowd_3");
    RunFor(16.5f);
    int women = 0;
    for (const Ref<ViewerController>& viewer : crowd->GetComponentsInChildren<ViewerController>()) {
        using Clips = std::vector<const char*>;
        // Women have two of the four seated clips, and a different second standing clip.
        const Clips seated = viewer->Man() ? Clips{"cheersit_01", "cheersit_02", "cheersit_03", "watchsit_01"}
                                           : Clips{"cheersit_01", "watchsit_01"};
        const Clips stands{"cheerstand_01", viewer->Man() ? "cheerstand_02" : "watchstand_01"};
        const auto isPlaying = [&](const char* clip) { return viewer->GetComponent<ClipPlayer>()->IsPlaying(clip); };
        // Exactly one: none would mean that the viewer has frozen between clips, two that an old
        // clip runs on under the new one.
        EXPECT_EQ(std::ranges::count_if(viewer->onlySit ? seated : stands, isPlaying), 1);
        women += !viewer->Man();
    }
    // Makes sure that the women's lists were used at all.
    EXPECT_GT(women, 0);
}

TEST_F(Arena, TheHallRisesAtAKnockDownAndAtTheBellButNotAllAtOnce) {
    const Ref<SceneObject> crowd = Instantiate("Scene/Auditorium/crowd_4");
    const Ref<SceneObject> judges = Instantiate("Scene/Auditorium/viewers");
    RunFor(2);
    for (const GameEvent::GameEventType moment : {GameEvent::KnockDown, GameEvent::GameTimeUp}) {
        SCOPED_TRACE(static_cast<int>(moment));
        GameEvent::Post(moment);
        // Short enough that only a few may have risen; they are counted in `early`.
        RunFor(0.05f);
        int early = 0, reacting = 0;
        // Playback positions of the reactions. Viewers exactly in step share one entry, so the
        // size tells how spread out they are.
        std::set<float> played;
        for (const Ref<ViewerReaction>& viewer : crowd->GetComponentsInChildren<ViewerReaction>()) {
            const Ref<ClipPlayer> player = viewer->GetComponent<ClipPlayer>();
            const bool seated = viewer->GetComponent<ViewerController>()->onlySit;
            const auto isReacting = [&](const std::string& clip) { return player->IsPlaying(clip); };
            early += std::ranges::any_of(seated ? viewer->seated : viewer->standing, isReacting);
        }
        // Waits out the longest possible delay, so that even the last viewer has begun.
        RunFor(crowd->GetComponentsInChildren<ViewerReaction>().front()->latestStart);
        for (const Ref<ViewerReaction>& viewer : crowd->GetComponentsInChildren<ViewerReaction>()) {
            const Ref<ClipPlayer> player = viewer->GetComponent<ClipPlayer>();
            const bool seated = viewer->GetComponent<ViewerController>()->onlySit;
            for (const std::string& clip : seated ? viewer->seated : viewer->standing) {
                if (!player->IsPlaying(clip)) continue;
                // Counts clips, not viewers, so one who plays two reactions raises the sum above
                // the number of viewers.
                ++reacting;
                played.insert(player->TimeOf(clip));
            }
        }
        const auto everyone = crowd->GetComponentsInChildren<ViewerReaction>().size();
        EXPECT_EQ(reacting, static_cast<int>(everyone)) << "each one reacts, once";
        EXPECT_LT(early, static_cast<int>(everyone) / 4) << "they rise over a moment, not in one frame";
        EXPECT_GT(played.size(), everyone / 2) << "neighbours are not in step";
        for (const Ref<ViewerReaction>& judge : judges->GetComponentsInChildren<ViewerReaction>()) {
            for (const std::string& clip : judge->seated)
                EXPECT_FALSE(judge->GetComponent<ClipPlayer>()->IsPlaying(clip)) << "a judge keeps his seat";
        }
        // Lets the reactions to the first moment end, or they would be counted again for the
        // second.
        RunFor(5);
    }
}

TEST_F(Arena, TheHallsChancesLeaveTheFightsAlone) {
    Random::Seed(5);
    const float untouched = Random::Value();
    // The same seed gives the same first value, unless the crowd or the flashes have drawn from
    // this generator in between. Then the value read at the end would be a later one.
    Random::Seed(5);
    Instantiate("Scene/Auditorium/crowd_5");
    Instantiate("Scene/Auditorium/Flashes");
    RunFor(20);
    EXPECT_EQ(Random::Value(), untouched);
}

TEST_F(Arena, EachVenueFillsTheRoundWithItsOwnCrowdAndGivesTheSoundBackWhenItGoes) {
    SoundManager& sounds = SoundManager::GetInstance();
    const Ref<AudioSource> crowd = sounds.GetAudioSource(R::Sound::fx_spectators);
    // Read before any venue exists, so it is the clip to which each venue must return the source.
    const std::string usual = crowd->clip->path;
    std::set<std::string> beds;
    for (int venue = 1; venue <= 5; ++venue) {
        const Ref<SceneObject> placed = Instantiate("Scene/Auditorium/auditorium_" + std::to_string(venue) + "_high");
        RunFrames();
        sounds.PlayEffect(R::Sound::fx_spectators);
        EXPECT_TRUE(crowd->IsPlaying());
        beds.insert(crowd->clip->path);
        placed->Destroy();
        // The clip is compared only after a frame, which gives the destroyed venue time to hand
        // the sound back.
        RunFrames();
        EXPECT_EQ(crowd->clip->path, usual) << venue;
    }
    EXPECT_EQ(beds.size(), 5U);
    EXPECT_TRUE(beds.contains(usual)) << "the first venue's crowd is the sound's own";
}

TEST_F(Arena, FlashesPopInTheStandsAndReachTheBoxersWhoAreLeft) {
    const Ref<SceneObject> flashes = Instantiate("Scene/Auditorium/Flashes");
    const Ref<SceneObject> skin = Place(R"({"components": {"MeshRenderer": {}, "Flasher": {}}})");
    const auto material = std::make_shared<Material>();
    skin->GetComponent<MeshRenderer>()->SetMaterial(material);
    // Registered and then destroyed, to show that RandomLight copes with a boxer who has left
    // while it still serves the other.
    const Ref<Flasher> gone = NewWith<Flasher>();
    RandomLight::GetInstance()->Register(gone);
    RandomLight::GetInstance()->Register(skin->GetComponent<Flasher>());
    RandomLight::GetInstance()->flasherTimeStep = 0;
    gone->Owner().Destroy();

    // Sums the visible lights over all frames; two lights in one frame count twice. Under 120 in
    // 120 frames means less than one light on average, so the flashes stay brief.
    int lit = 0;
    for (int i = 0; i < 120; ++i) {
        RunFrames();
        for (const auto& light : flashes->GetComponentsInChildren<LightScale>())
            lit += light->Owner().LocalScale().x > 0;
    }
    EXPECT_THAT(lit, testing::AllOf(testing::Gt(10), testing::Lt(120)));
    RandomLight::GetInstance()->on = false;
    // A flash that began just before the switch may still be running; after its full time the
    // material must be back at 1.
    RunFor(Flasher::FLASH_TIME + 0.1f);
    EXPECT_EQ(material->shininess, 1);

    ChangeScene();
    // The instance goes with its scene, so after a change it must be tested before use.
    EXPECT_FALSE(RandomLight::GetInstance());
}

} // namespace
} // namespace Zembra::Korvan

#pragma once

#include "host/animation/PoseMixer.h"
#include "host/scene/Component.h"

#include <map>

namespace Zembra::inline Host {

/// Plays layered clips on the objects below its own, in game time. A clip's events reach the components of the same
/// object as messages. Playing an unknown clip is a fault and changes nothing.
class ClipPlayer : public Component {
public:
    static constexpr float defaultFade = 0.3f;

    std::vector<std::shared_ptr<ClipSet>> sets;
    std::string autoplay;        ///< Played whenever the player becomes live with nothing playing.
    bool animatePhysics = false; ///< Also poses the bones for every physics step, which colliders on them need.
    /// Puts off posing the bones until a frame is drawn, and spares it for a frame that is not: for a player whose
    /// bones nothing but the picture reads, as a spectator's. The picture is the same. Not with `animatePhysics`.
    bool posesOnlyToBeDrawn = false;
    /// Runs of clips that one layer fades out at once, at most. Past it, a cross-fade folds the two runs of one clip
    /// that are nearest in time into one, or hands the faintest run's weight to the others that fade out: clips
    /// asked for frame after frame, as a walk that turns, blend a bounded number of runs in a pose that looks the same.
    std::size_t mostFadingRuns = 8;

    void Describe(Fields& fields) override {
        fields("sets", sets)("autoplay", autoplay)("animatePhysics", animatePhysics)("posesOnlyToBeDrawn",
                                                                                     posesOnlyToBeDrawn);
    }

    /// Fades the clip in and the others of its layer out. The layer's current clip goes on where it is; any other
    /// starts from its beginning. A clip that is fading out still sends its events only under a loop that directly
    /// replaced it: its end must not cut a later action short.
    void CrossFade(std::string_view clip, float seconds = defaultFade);
    void Play(std::string_view clip) { CrossFade(clip, 0); }
    /// Stopping rewinds; the bones stay as they are.
    void Stop(std::string_view clip);
    void StopAll();

    /// True while it fades in, plays or fades out.
    bool IsPlaying(std::string_view clip) const;
    bool IsPlaying() const { return !voices.empty(); }
    /// Runs of clips blended into the pose, over all layers.
    std::size_t RunCount() const { return voices.size(); }
    /// Seconds of the clip played so far, which go on past its length; 0 while it is not playing.
    float TimeOf(std::string_view clip) const;

    bool Has(std::string_view clip) const { return Find(clip) != nullptr; }
    /// Null for an unknown clip.
    const Clip* Find(std::string_view clip) const;
    /// These two throw `ContentError` for an unknown clip.
    float Length(std::string_view clip) const { return Require(clip).length; }
    ClipSettings& Settings(std::string_view clip) { return SettingsOf(Require(clip)); }

    /// Writes the pose of this moment to the bones.
    void Pose();

    /// Brings every live player up to the time of the frame, or those that ask for it to that of the physics step.
    static void StepAll(bool physicsStep);
    /// Writes the poses that were put off, as they were when they fell due. Called ahead of drawing.
    static void PoseAllPutOff();

private:
    /// One run of a clip. A clip that is started anew while it fades out has two.
    struct Voice {
        const Clip* clip;
        const ClipSettings* settings;
        float weight = 0;
        float fadeRate = 0; ///< Weight gained in a second.
        bool isCurrent = true;
        bool isSilent = false;
        double time = 0;
        double heardUpTo = -1;

        float PlaceInClip() const;
        bool HasEnded() const;
        void CollectEvents(std::vector<const ClipEvent*>& events);
    };

    void OnEnable() override;
    void OnDisable() override;

    const Clip& Require(std::string_view clip) const;
    ClipSettings& SettingsOf(const Clip& clip);
    const Voice* NewestVoice(std::string_view clip) const;
    PoseMixer& Mixer();
    /// Keeps the layer's fading runs to `mostFadingRuns`, leaving alone the one whose events are still heard.
    void BoundFading(int layer);
    void Advance();
    /// Writes a pose that was put off, ahead of any change to the voices that it was due for.
    void PoseIfPutOff();

    std::map<const Clip*, ClipSettings> settings;
    std::vector<Voice> voices;
    std::optional<PoseMixer> mixer;
    double advancedTo = 0;
    bool isPosePutOff = false;
};

} // namespace Zembra::inline Host

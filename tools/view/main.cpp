// korvan-view: draws content to a PNG with the game's own renderer.

#include "host/animation/ClipPlayer.h"
#include "host/app/Engine.h"
#include "host/core/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Renderer.h"
#include "host/scene/Roster.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/Template.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

namespace Zembra {
namespace {

// The longest step by which View moves the game on; a wait that is no multiple of it ends in a
// shorter step.
constexpr float frameSeconds = 1.0f / 60;

using Point = std::array<float, 3>;

// The initial values double as the defaults shown in the help, since Declare has each option
// capture the value it finds here.
struct Options {
    std::vector<std::string> subjects;
    std::string output = "view.png";
    std::vector<std::string> content;
    std::array<int, 2> size{800, 480};
    std::optional<Point> camera;
    std::optional<Point> target;
    float fieldOfView = 30;
    float yaw = 20;
    float pitch = 8;
    float distance = 0;
    std::string background = "#23252b";
    bool transparent = false;
    bool studio = false;
    std::string clip;
    // Moments on the engine's clock, not gaps between pictures.
    std::vector<float> times{0};
    int turntable = 1;
    int columns = 6;
    // Not an option itself: the callback at the end of parsing fills it in.
    bool ownCamera = false;
};

// Options are bound by reference, and the callback writes through one too, so both arguments must
// outlive the parse. The defaults are set first because only options added afterwards inherit
// them.
void Declare(CLI::App& app, Options& options) {
    app.option_defaults()->always_capture_default();
    app.add_option("subjects", options.subjects, "Scenes, templates, models or layout files, shown together")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    // Takes one value per flag; otherwise the list would swallow the subjects that follow it. In
    // "--content extra hero", hero stays a subject; a second folder needs a second --content.
    app.add_option("--content", options.content, "A folder to search ahead of the game's content")
        ->allow_extra_args(false);
    app.add_option("--size", options.size, "WxH of each picture")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_flag("--studio", options.studio, "Use the default lights in place of the subject's");
    app.add_option("--clip", options.clip, "A clip to start on each template's first ClipPlayer");
    app.add_option("--times", options.times, "Seconds to run before each picture, ascending: 0,0.1,0.2")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);

    // Membership in this group has an effect: giving even --transparent or --turntable alone makes
    // View replace the cameras. An option that needs the view's own camera or pivot belongs here.
    CLI::App& view = *app.add_option_group("Camera", "Any of these replaces the subject's own cameras");
    view.add_option("--camera", options.camera, "Its position: x,y,z")->delimiter(',');
    view.add_option("--target", options.target, "The point it looks at: x,y,z")->delimiter(',');
    view.add_option("--fov", options.fieldOfView, "Vertical field of view");
    view.add_option("--yaw", options.yaw, "Without --camera: degrees around the target; 0 faces a model");
    view.add_option("--pitch", options.pitch, "Without --camera: degrees above the target");
    view.add_option("--distance", options.distance, "Without --camera: metres from the target; 0 fits all meshes in");
    view.add_option("--turntable", options.turntable, "Pictures in one circle")->check(CLI::PositiveNumber);
    view.add_option("--background", options.background, "#rrggbb");
    view.add_flag("--transparent", options.transparent, "Leave the background clear");
    app.final_callback([&] { options.ownCamera = view.count_all() > 0; });
}

/// Answers the root of what it placed; nothing for a scene.
Ref<SceneObject> Place(const std::string& subject) {
    Json layout;
    if (subject.ends_with(".json")) {
        layout = Resources::ReadJson(subject);
        // A list of objects is wrapped as the children of one new root, so that Instantiate has a
        // single thing to answer. The wrapper is built apart because the list still lies inside
        // layout.
        if (const Json* objects = layout.Find("objects")) {
            Json root;
            root["children"] = *objects;
            layout = root;
        }
    } else if (Resources::Locate("Scenes/" + subject, {".json"})) {
        SceneLoader::LoadNow(subject);
        return nullptr;
    } else {
        layout[Resources::Locate(subject, {".glb"}) ? "model" : "template"] = subject;
    }
    return Template(layout, subject).Instantiate();
}

// Counts only meshes on layers the camera draws. With none, a unit cube around the origin stands
// in, so the fitted distance never comes from an empty box.
Bounds BoundsOfMeshes(const Camera& camera) {
    Bounds bounds;
    for (const Drawable* drawable : Roster<Drawable>::All()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable);
        if (renderer && camera.layers.Has(renderer->Owner().GetLayer())) bounds.Add(renderer->WorldBounds());
    }
    return bounds.IsEmpty() ? Bounds{Vec3(-0.5f), Vec3(0.5f)} : bounds;
}

/// Replaces the cameras that draw to the screen. Answers a pivot at the target, with the new camera below it.
Ref<SceneObject> PlaceCamera(const Options& options) {
    // Cameras that draw into a target stay on, as their pictures may be part of the subject. This
    // runs before the new camera exists, so the sweep can't switch that one off.
    for (const Ref<Camera>& each : Camera::All()) each->SetEnabled(each->target != nullptr);
    const Ref<SceneObject> pivot = SceneObject::Create("View pivot");
    const Ref<Camera> camera = SceneObject::Create("View camera", pivot)->AddComponent<Camera>();
    const float halfHeight = std::tan(glm::radians(options.fieldOfView) / 2);
    // The angle is meant for the picture as it is, whatever its shape.
    camera->fieldOfView = 2 * glm::degrees(std::atan(halfHeight * Screen::designSize.y / Screen::Height()));
    FieldCodec<Color>::Read(options.transparent ? "#00000000" : options.background, camera->background, {});

    const auto pointOf = [](const Point& xyz) { return Vec3(xyz[0], xyz[1], xyz[2]); };
    const Bounds bounds = BoundsOfMeshes(*camera);
    const Vec3 size = bounds.Size();
    const float width = std::max(size.x, size.z);
    // Takes the taller of the box and the height its width needs at this aspect, then adds half
    // the width to measure from the near side, not the centre. A box 2 wide, 1.8 high and 1 deep
    // at 800x480 compares 1.8 with 1.2, giving 0.9 / 0.268 + 1, about 4.4.
    const float fitting = std::max(size.y, width * Screen::Height() / Screen::Width()) / 2 / halfHeight + width / 2;
    const Vec3 target = options.target ? pointOf(*options.target) : bounds.Center();
    const Vec3 offset = FromEuler({-options.pitch, options.yaw, 0}) * Axis::forward *
                        (options.distance > 0 ? options.distance : fitting);
    // The pivot moves first: the camera hangs below it and would be carried along by a later move.
    pivot->SetPosition(target);
    camera->Owner().SetPosition(options.camera ? pointOf(*options.camera) : target + offset);
    camera->Owner().LookAt(target);
    return pivot;
}

// Needs at least one picture, and all of one size, since the first sets the cell. Eight pictures
// in six columns give (8 + 5) / 6 = 2 rows; three make a sheet only three wide.
Image ContactSheet(const std::vector<Image>& pictures, int mostColumns) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, mostColumns);
    const int rows = (count + columns - 1) / columns;
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    Image sheet(columns * width, rows * height);
    // Rows fill from the highest y down: with two rows of height 480, picture 0 lands at y 480 and
    // picture 6 at x 0, y 0.
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, (rows - 1 - i / columns) * height);
    return sheet;
}

void View(const Options& options, const std::string& dataFolder) {
    Engine engine({.dataFolder = dataFolder,
                   .extraContent = options.content,
                   .seed = 1,
                   .wallStart = Time::WallTime(),
                   .pixelWidth = options.size[0],
                   .pixelHeight = options.size[1]});
    for (const std::string& subject : options.subjects) {
        const Ref<SceneObject> root = Place(subject);
        // A scene has no root to search, so --clip doesn't reach it.
        if (!root || options.clip.empty()) continue;
        if (const Ref<ClipPlayer> player = root->GetComponentInChildren<ClipPlayer>()) player->Play(options.clip);
    }
    if (options.studio) {
        // Walks a snapshot, so switching lights off can't disturb the list under the loop.
        for (const Ref<Light>& light : Roster<Light>::Snapshot()) light->SetEnabled(false);
    }
    // A frame of no length, run before cameras are looked up and meshes measured, so no time is
    // used up.
    engine.RunFrame(0);

    const bool hasCamera = std::ranges::any_of(Camera::All(), [](const Ref<Camera>& each) { return !each->target; });
    // Without a pivot there is just one turn, because giving --turntable already forces the view's
    // own camera.
    const Ref<SceneObject> pivot = options.ownCamera || !hasCamera ? PlaceCamera(options) : nullptr;
    std::vector<Image> pictures;
    for (const float time : options.times) {
        // The wait is reckoned from the clock, so earlier pictures count towards it. From 0, a
        // time of 0.04 runs two full steps and one of about 0.0067; a time already reached runs
        // none.
        for (float left = time - static_cast<float>(Time::RealNow()); left > 0; left -= frameSeconds) {
            engine.RunFrame(std::min(left, frameSeconds));
        }
        // No frame runs between turns, so a circle shows one moment from several sides. Four turns
        // stand at 0, 90, 180 and 270 degrees. Turns vary fastest, so --columns equal to
        // --turntable gives each time its own row.
        for (int turn = 0; turn < options.turntable; ++turn) {
            if (pivot)
                pivot->SetEuler({0, 360.0f * static_cast<float>(turn) / static_cast<float>(options.turntable), 0});
            pictures.push_back(
                Renderer::Capture(options.transparent ? Renderer::Backdrop::Transparent : Renderer::Backdrop::Black));
        }
    }
    ContactSheet(pictures, options.columns).SavePng(options.output);
    // Draws once more for the figures, which therefore describe the last pose alone and not the
    // whole sheet.
    const FrameStats stats = Renderer::DrawFrame();
    fmt::print("{}: {} draw calls, {} triangles\n", options.output, stats.drawCalls, stats.triangles);
}

} // namespace
} // namespace Zembra

int main(int argc, char** argv) {
    CLI::App app("Draws scenes, templates and models to a PNG with the game's renderer.", "korvan-view");
    Zembra::Options options;
    Zembra::Declare(app, options);
    // Returns from main on --help or a bad argument, before any folder is made.
    CLI11_PARSE(app, argc, argv);

    std::string dataFolder = std::filesystem::temp_directory_path() / "korvan-view-XXXXXX";
    Zembra::Guard("korvan-view", [&] {
        // mkdtemp writes the real name over the X's in place, so the string must be writable, and
        // the later calls see the folder that was made.
        if (!mkdtemp(dataFolder.data())) throw std::runtime_error("cannot make a temporary folder");
        Zembra::View(options, dataFolder);
    });
    std::error_code ignored;
    // Comes after View has returned and its engine is gone. The error code keeps a failed removal
    // from throwing, and it leaves the exit status alone.
    std::filesystem::remove_all(dataFolder, ignored);
    return Zembra::Faults::All().empty() ? 0 : 1;
}

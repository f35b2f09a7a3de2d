/*
 * Supplies the parameter with which a scene opens, and makes a default when nobody has stored one.
 * `Get` asks the scene manager first, falls back to `GetDebug` and stores its answer, so later
 * calls share one object. The defaults for boxer selection and for a bout are built from the same
 * pairing, which reads the championship from the database, while both boxers are written out here.
 * A bout's parameter also lists the ring prefabs to load.
 */
#include "game/Data/KorvanSceneParam.h"

#include "framework/Android/AndroidManager.h"
#include "framework/Devs/Dev.h"
#include "framework/Scenes/SceneManager.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

// A template because the base class has no `sceneType`: the parameter structs that have a mode
// declare their own, with differing defaults.
template <class Param>
std::shared_ptr<Param> NewParam(SceneType sceneType) {
    auto param = std::make_shared<Param>();
    param->sceneType = sceneType;
    return param;
}

/// Quick play between the two default boxers.
template <class Param>
std::shared_ptr<Param> DefaultPairing() {
    auto param = NewParam<Param>(SceneType::QuickPlay);
    param->career = KorvanSceneParam::GetDebugCareer();
    param->player1Info = KorvanSceneParam::GetDebugPlayer();
    param->player2Info = KorvanSceneParam::GetDebugOpponent();
    return param;
}

// Looks like the return from a quick-play bout that was won, so that the selection scene has a
// result and statistics to show.
std::shared_ptr<KorvanSceneParam> DefaultSelection() {
    auto param = DefaultPairing<KorvanSelectBoxerParam>();
    param->gameResults = std::make_shared<GameResults>(GameResults{MatchState::MatchResult::Win});
    param->roundStats = std::make_shared<RoundStats>();
    // The first entry is player 1's: 80 of 100 punches landed, against 50 of 60 for the opponent.
    param->roundStats->playerStats = {PlayerStats{.thrown = 100, .landed = 80},
                                      PlayerStats{.thrown = 60, .landed = 50}};
    return param;
}

} // namespace

std::shared_ptr<KorvanSceneParam> KorvanSceneParam::Get(const std::string& sceneName) {
    SceneManager& scenes = SceneManager::GetInstance();
    if (!scenes.GetSceneParams(sceneName)) scenes.SetSceneParams(sceneName, GetDebug(sceneName));
    // The cast answers null when the stored parameter is of another family, or when the scene has
    // no default.
    return std::dynamic_pointer_cast<KorvanSceneParam>(scenes.GetSceneParams(sceneName));
}

std::shared_ptr<KorvanSceneParam> KorvanSceneParam::GetDebug(const std::string& sceneName) {
    if (sceneName == R::Scene::KorvanMainMenu) return NewParam<KorvanMainMenuParam>(SceneType::MainMenu);
    if (sceneName == R::Scene::KorvanSelectBoxer) return DefaultSelection();
    if (sceneName == R::Scene::KorvanBoxer) return NewParam<KorvanBoxerSceneParam>(SceneType::Profile);
    if (sceneName == R::Scene::KorvanPlaying) {
        auto bout = DefaultPairing<KorvanPlayingSceneParam>();
        bout->scene = GetDebugScene();
        return bout;
    }
    if (sceneName == R::Scene::KorvanGym) {
        // Made directly, not by `NewParam`, since the gym's parameter has no `sceneType` to set.
        auto gym = std::make_shared<KorvanGymSceneParam>();
        gym->exerciseType = ExerciseType::Squat;
        return gym;
    }
    return nullptr;
}

std::shared_ptr<Scene> KorvanSceneParam::GetDebugScene() {
    // `at` throws `std::out_of_range` when the table is empty. The row is a new object, so the
    // path set below stays out of the database.
    std::shared_ptr<Scene> ring = KorvanSqlite::GetInstance().GetScenes().at(0);
    ring->Path = "auditorium_2";
    return ring;
}

std::shared_ptr<Career> KorvanSceneParam::GetDebugCareer() {
    // `GetCareers` sorts by `No`, so this is the championship with the lowest number.
    return KorvanSqlite::GetInstance().GetCareers().at(0);
}

std::shared_ptr<BoxerInfo> KorvanSceneParam::GetDebugPlayer() {
    return std::make_shared<BoxerInfo>(NewPlayerRow());
}

std::shared_ptr<Player> KorvanSceneParam::NewPlayerRow() {
    // The skills stay unset, for a boxer need not have one, but `PowerPunch` must name a row
    // because `GetRagePunch` throws without it. The ids of face, hair and clothes become parts of
    // resource paths, so they must match the content's names.
    auto row = std::make_shared<Player>();
    row->Name = "Player";
    row->Nation = "8_China";
    row->Power = row->Resistance = row->Speed = row->Stamina = row->Health = 100;
    row->PowerPunch = "RagePunch_1";
    row->DEF_AI = row->ATK_AI = 0.5f;
    row->Body = "Body_01";
    row->Face = "Face_02";
    row->Hair = "Hair_08";
    row->HairColor = "HairColor_01";
    row->Moustache = "Moustache_01";
    row->Beard = "Beard_01";
    row->Gloves = "Gloves_01";
    row->Trunks = "Trunks_01";
    row->Shoes = "Shoes_01";
    row->MouthGuard = "MouthGuard_01";
    row->HandWrap = "HandWrap_01";
    row->GroinProtecter = "GroinProtecter_01";
    row->TattoShoulder = "TattoShoulder_01";
    row->TattoFront = "TattoFront_01";
    row->TattoBack = "TattoBack_01";
    return row;
}

std::shared_ptr<BoxerInfo> KorvanSceneParam::GetDebugOpponent() {
    auto row = std::make_shared<Boxer>();
    row->Name = "Opponent";
    row->Nation = "6_Canada";
    row->Power = row->Speed = row->Health = 100;
    // Half of the default player's stamina.
    row->Stamina = 50;
    row->PowerPunch = "RagePunch_4";
    row->Skill1 = "Skill_1";
    row->Skill2 = "Skill_2";
    row->DEF_AI = row->ATK_AI = 0.5f;
    row->Body = "Body_01";
    row->Face = "Face_01";
    row->Hair = "Hair_02";
    row->HairColor = "HairColor_06";
    row->Moustache = "Moustache_02";
    row->Beard = "Beard_06";
    row->Gloves = "Gloves_02";
    row->Trunks = "Trunks_02";
    row->Shoes = "Shoes_02";
    row->TattoShoulder = "TattoShoulder_08";
    row->TattoFront = "TattoFront_07";
    row->TattoBack = "TattoBack_05";
    return std::make_shared<BoxerInfo>(row);
}

std::vector<SceneResourceInfo> KorvanPlayingSceneParam::GetResourcesToLoad() const {
    // The pieces below read the ring's name and path, so a bout without a ring has to leave here.
    if (!scene) return {};
    const auto piece = [](const std::string& name, const std::string& file) {
        // The brackets join "/" to the `std::string` first, so the sum works even where the
        // constant is a plain character pointer.
        return SceneResourceInfo{R::Resources::Prefabs___Scene___Auditorium + ("/" + file), name,
                                 R::SceneObject::Environment};
    };

    const bool high = AndroidManager::GetInstance().largeThan23();
    // On a newer system "auditorium_2" becomes "auditorium_2_high" and the spectators are added;
    // otherwise "auditorium_2_low" is loaded alone.
    std::vector<SceneResourceInfo> pieces = {piece(scene->Name, scene->Path + (high ? "_high" : "_low"))};
    Dev::Log::D(pieces[0].path);
    if (high) pieces.push_back(piece("viewers", "viewers"));
    return pieces;
}

} // namespace Zembra::Korvan

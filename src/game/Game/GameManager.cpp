/*
 * Sets up a bout and then drives it by sending each GameEvent to the step that answers it.
 * OnCreate registers the two handlers; OnStart dresses the boxers and chooses between the tutorial
 * and an ordinary bout. The ordinary one posts GameInit, which comes back through HandleGameEvent
 * and stores the controllers in gameInfo. Steps that use Boxers() read those controllers, so
 * GameInit or the tutorial must have run before them. A pause is a snapshot of the game state and
 * of both boxers' enabled flags, which GameContinue puts back.
 */
#include "game/Game/GameManager.h"

#include "framework/Cameras/FollowerCamera.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Ai/AIBoxerController.h"
#include "game/Boxer/BoxerMovement.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Boxer/InputBoxerController.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/GameEvent.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/BoutHints.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Tutorials/KorvanTutorialManager.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Template.h"

namespace Zembra::Korvan {
namespace {

const Registered<GameManager> registered;

// Init comes after the assignment because it takes no argument: the info reaches it through the
// field. In the tutorial this runs a second time for each boxer, with the infos that Enter has
// stored.
void Dress(SceneObject& boxer, const std::shared_ptr<BoxerInfo>& info) {
    Guard("dressing a boxer", [&] {
        const Ref<InitializerBoxer> initializer = boxer.GetComponent<InitializerBoxer>();
        initializer->boxerInfo = info;
        initializer->Init();
    });
}

Ref<BoxerController> AddController(SceneObject& boxer, bool isPlayers) {
    if (isPlayers) return boxer.GetOrAddComponent<InputBoxerController>();
    return boxer.GetOrAddComponent<AIBoxerController>();
}

} // namespace

void GameManager::Describe(Fields& fields) {
    fields("playingCamera", playingCamera)("player1", player1)("player2", player2);
    fields("player1ShowTimePosition", player1ShowTimePosition);
    fields("player1WaitingPosition", player1WaitingPosition)("player2WaitingPosition", player2WaitingPosition);
    fields("player1ReadyPosition", player1ReadyPosition)("player2ReadyPosition", player2ReadyPosition);
    fields("player1RestPosition", player1RestPosition)("player2RestPosition", player2RestPosition);
    fields("playerPlayingPositionOffset", playerPlayingPositionOffset);
    fields("playerPlayingRotationOffset", playerPlayingRotationOffset);
    fields("playerRestPositionOffset", playerRestPositionOffset);
    fields("playerRestRotationOffset", playerRestRotationOffset);
    fields("playerShowTimePositionOffset", playerShowTimePositionOffset);
    fields("playerShowTimeRotationOffset", playerShowTimeRotationOffset);
}

// Only index 2 selects side 2; every other value falls back to side 1. GetOpponentBoxerController
// mirrors this test, so the two never return the same slot.
Ref<BoxerController> GameManager::GetPlayerBoxerController() const {
    return gameInfo->playerIndex == 2 ? gameInfo->player2BoxerController : gameInfo->player1BoxerController;
}

Ref<BoxerController> GameManager::GetOpponentBoxerController() const {
    return gameInfo->playerIndex == 2 ? gameInfo->player1BoxerController : gameInfo->player2BoxerController;
}

void GameManager::OnCreate() {
    sInstance = this;
    gameInfo = &KorvanGameInfo::GetInstance();
    // The handlers must be in place before OnStart, because Playing posts GameInit from there and
    // an event without delay is delivered inside the call.
    EventManager::GetInstance().Register<GameEvent>({this, &GameManager::HandleGameEvent});
    EventManager::GetInstance().Register<BoxerEvent>({this, &GameManager::OnBoxerEvent});
}

void GameManager::OnStart() {
    InitPlayerLooks();
    CheckType();
}

void GameManager::OnDestroy() {
    // Leaving the game takes the sounds first.
    if (!SceneObject::Find(R::SceneObject::_SoundManager)) return;
    SoundManager::GetInstance().StopEffect(R::Sound::fx_spectators);
    SoundManager::GetInstance().StopMusic(R::Sound::fx_break);
}

void GameManager::HandleGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::GameInit: return GameInit();
    case GameEvent::ShowTimePlayer1: return ShowTimePlayer1();
    case GameEvent::ShowTimePlayer2: return ShowTimePlayer2();
    case GameEvent::GameStart: return GameStart();
    case GameEvent::GameReset: return GameReset();
    case GameEvent::GameReady: return GameReady();
    case GameEvent::RoundStart: return RoundStart();
    case GameEvent::GameTimeUp: return GameTimeUp();
    case GameEvent::RoundOver: return RoundOver();
    case GameEvent::GameRest: return GameRest();
    case GameEvent::RoundNextGameSet: return RoundNextGameSet();

    case GameEvent::Recover: return Recover(event.playerIndex);
    // Getting up before the count of 3 makes no difference to this class; both events take the
    // same path.
    case GameEvent::RecoverSuccess:
    case GameEvent::RecoverSuccessBefore3: return RecoverSuccess();
    case GameEvent::RecoverGuideSuccess: return RecoverGuideSuccess();
    case GameEvent::RecoverFailed: return RecoverFailed(event.playerIndex);

    case GameEvent::GameOver: return GameOver(event.playerIndex);
    case GameEvent::GameResult: return GameResult();
    case GameEvent::GameReplay: return GameReplay();
    case GameEvent::GamePause: return GamePause();
    case GameEvent::GameContinue: return GameContinue();
    case GameEvent::GameToggle: return GameToggle();

    case GameEvent::PlayerHealthLow: return blood::Getinstence().beginblood();
    case GameEvent::PlayerHealthNormal: return blood::Getinstence().stopblood();
    // The flag outlasts this hint: while it is set, OnBoxerEvent changes the text to "Dodge!"
    // whenever side 2 is the aggressor.
    case GameEvent::PlayerStaminaLow: playerStaminaLow = true; return blockAnddodge::Getinstence().beginblock("Block!");
    case GameEvent::PlayerStaminaNormal: playerStaminaLow = false; return blockAnddodge::Getinstence().setflag(true);
    default: return;
    }
}

void GameManager::InitPlayerLooks() {
    Dress(*player1, SceneParam()->player1Info);
    Dress(*player2, SceneParam()->player2Info);
}

void GameManager::CheckType() {
    // One of the two keys at 1 is enough to skip the tutorial.
    const bool isTaught =
        Prefs::GetInt(PrefKeys::tutorialPlaying) == 1 || Prefs::GetInt(PrefKeys::newtutorialPlaying) == 1;
    isTaught ? Playing() : PlayingTutorial();
}

void GameManager::Playing() {
    // This returns only after GameInit has run, so the controllers are already stored when the
    // show time begins.
    GameEvent::Post(GameEvent::GameInit);
    GameEvent::Post(GameEvent::ShowTimePlayer1);
    UISwitcher::GetInstance().HidePopup(R::SceneObject::tutorialpanel);
}

// Does by hand what GameInit does for an ordinary bout: the player takes side 1, the debug
// opponent side 2, and both get a tutorial controller.
void GameManager::PlayingTutorial() {
    Instantiate("Scene/Sparring", Pooled(R::SceneObject::Environment));
    player1->SetPosition(player1ReadyPosition);
    player2->SetPosition(player2ReadyPosition);
    gameInfo->playerIndex = 1;
    Enter(1, player1->GetOrAddComponent<TutorialBoxerController>(), KorvanSqlite::GetInstance().GetPlayerInfo());
    Enter(2, player2->GetOrAddComponent<TutorialBoxerController>(), KorvanSceneParam::GetDebugOpponent());
    // OnStart dressed the boxers from the scene parameter; here the looks follow the infos just
    // entered. Boxers() returns what the two Enter calls stored, so this has to come after them.
    for (const Ref<BoxerController>& boxer : Boxers()) Dress(boxer->Owner(), boxer->boxerInfo);
    Dev::Log::D("PlayingTutorial");
    KorvanTutorialManager::GetInstance().PlayingTutorial();
}

void GameManager::GameInit() {
    // Must come first, since Boxers() below reads the controllers it stores.
    InitController();
    InitAuditorium();
    for (const Ref<BoxerController>& boxer : Boxers()) boxer->Init();
    EnableBoxers(false);
}

void GameManager::InitController() {
    const std::shared_ptr<KorvanPlayingSceneParam> param = SceneParam();
    const PlayingView view = param->playingView;
    // Any view but UsePlayer2 counts side 1 as the player's, even one for which the calls below
    // give neither side an input controller.
    gameInfo->playerIndex = view == PlayingView::UsePlayer2 ? 2 : 1;
    gameInfo->opponentIndex = view == PlayingView::UsePlayer2 ? 1 : 2;

    Enter(1, AddController(*player1, view == PlayingView::UsePlayer1), param->player1Info);
    Enter(2, AddController(*player2, view == PlayingView::UsePlayer2), param->player2Info);
}

void GameManager::InitAuditorium() {
    Guard("placing the ring", [] { SceneResourceHelper::LoadSceneResources(*SceneParam()); });
}

// Needs a non-null info, which it resets at once. The object is shared with whoever passed it in,
// so they see the reset too.
void GameManager::Enter(int side, const Ref<BoxerController>& boxer, std::shared_ptr<BoxerInfo> info) {
    // A reference to the slot in gameInfo, so that the assignment below replaces the controller
    // stored there.
    Ref<BoxerController>& own = side == 1 ? gameInfo->player1BoxerController : gameInfo->player2BoxerController;
    const Ref<BoxerController>& other = side == 1 ? gameInfo->player2BoxerController : gameInfo->player1BoxerController;
    own = boxer;
    boxer->playerIndex = side;
    boxer->boxerInfo = std::move(info);
    boxer->boxerInfo->Reset();
    boxer->Owner().GetOrAddComponent<BoxerMovement>()->boxerController = boxer;
    // The link is completed by the second call. If side 2 is still empty during Enter(1, ...),
    // boxer 1 has no opponent yet; Enter(2, ...) then finds him and sets both directions.
    boxer->opponent = other;
    if (other) other->opponent = boxer;
}

void GameManager::GamePause() {
    if (isOver) return;
    // A second pause keeps the first snapshot. Taking a new one would save Pause as the state to
    // return to and both boxers as disabled, and GameContinue could then never resume the fight.
    if (!interrupted) interrupted = {gameInfo->gameState, {Boxers()[0]->IsEnable(), Boxers()[1]->IsEnable()}};
    gameInfo->gameState = GameState::Pause;
    EnableBoxers(false);
    Commander::GetInstance().Execute<PlayingPause>();
}

void GameManager::GameContinue() {
    // Without a snapshot there is nothing to resume, so a stray GameContinue changes neither state
    // nor boxers.
    if (!interrupted) return;
    // A boxer who is down, in a clinch or held by a rage punch stays so.
    gameInfo->gameState = interrupted->state;
    // Element 0 is side 1, as in Boxers(). A pause during a get-up saves {Recover, {false,
    // false}}, so continuing leaves both disabled until StandBothUp enables them.
    for (const int side : {0, 1}) Boxers()[side]->SetIsEnable(interrupted->wasEnabled[side]);
    // Emptied so that the next pause takes a snapshot of its own.
    interrupted.reset();
}

// Starts a pause only from Playing and does nothing in states such as Recover or Over. A GamePause
// event posted directly is not bound to Playing; it is refused only once isOver is set.
void GameManager::GameToggle() {
    if (gameInfo->gameState == GameState::Pause) return GameEvent::Post(GameEvent::GameContinue);
    if (gameInfo->gameState == GameState::Playing) GameEvent::Post(GameEvent::GamePause);
}

void GameManager::EnableBoxers(bool enabled) {
    for (const Ref<BoxerController>& boxer : Boxers()) boxer->SetIsEnable(enabled);
}

// Interrupts both before disabling either one.
void GameManager::StopBoxers() {
    for (const Ref<BoxerController>& boxer : Boxers()) boxer->Interrupt();
    EnableBoxers(false);
}

void GameManager::SetCameraOffsets(Vec3 position, Vec3 rotation) {
    const Ref<FollowerCamera> follower = playingCamera->GetComponent<FollowerCamera>();
    follower->targetPositionOffset = position;
    follower->targetRotationOffset = rotation;
}

Ref<SceneObject> GameManager::Pooled(std::string_view name) {
    return SceneObjectPool::GetInstance().Find(name);
}

void GameManager::DestroyFlames() {
    player1RageWidgets.DestroyEffect();
    player2RageWidgets.DestroyEffect();
}

} // namespace Zembra::Korvan

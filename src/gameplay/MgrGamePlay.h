#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/GridMapData.h"
#include "common/ObjectType.h"
#include "gameplay/Cell.h"
#include "gameplay/GameTuning.h"
#include "gameplay/ObjectTable.h"
#include "gameplay/PlayStates.h"
#include "shell/GameComponent.h"

namespace vantor {

class GamePlayObject;
class VantorNew;
struct GameToolObject;
struct StageTableData;

/// The side of a block that the ball struck.
enum class BoundsSide { None, Center, Top, Bottom, Left, Right };

/// A ball inside a block counts as having landed on it.
constexpr bool isFromAbove(BoundsSide side) {
    return side == BoundsSide::Top || side == BoundsSide::Center;
}

/// The game manager: the states of play, the tuning, the grid, and all that the play screen, the stage
/// objects and the ball share during a stage.
class MgrGamePlay : public GameComponent, public GameTuning {
public:
    static MgrGamePlay& Instance(Engine& engine);

    // The stage

    GridMapData currentGridMapData;
    const StageTableData* nextPlayStageData = nullptr;
    /// The parents of the objects in play and of the pooled ones, and the ball; the play screen sets them.
    Node* gridMapView = nullptr;
    Node* gridMapObjectPool = nullptr;
    VantorNew* ballObject = nullptr;
    ObjectTable objectActivities;
    /// By kind, the pass flags with which its objects are made.
    std::map<int, int> objectPassActiveState;
    std::map<int, bool> objectDeppPassFlag;
    /// The time scale while nothing pauses play.
    float timeScale = 1;
    bool isPlayingTutorial = false;

    // The attempt

    Seconds gameStartTime{};
    /// The player's finish time in a match.
    Seconds gamePlayTime{};
    Seconds stageSkipTimeCheckStartTime{};
    bool stageSkipShowFlag = false;
    /// The play items applied, and the one being placed: cell key to item index.
    std::map<int, int> objectActiveItem;
    std::map<int, int> objectSelectionItem;
    int selectedItemType = 0;
    /// The cell keys of the stars taken.
    std::vector<int> gainStarPoint;
    int gainStarCount = 0;
    /// The stage's stored stars before this clear.
    int prevStartCount = 0;
    /// The save block touched last, and the one that the player paid to continue from.
    Cell onSavePoint = noCell;
    Cell onMySavePoint = noCell;
    struct BeforeSavePoint {
        Cell Point = noCell;
        bool isBuy = false;
    };
    std::vector<BeforeSavePoint> onBeforeSavePoint;
    /// The block that bounced or caught the ball last; the camera follows its row.
    Cell lastBouncedPoint;
    bool switchElectricShockFlag = false;
    /// Whether each group of walls is closed.
    std::map<int, bool> switchNormalFlag;
    bool switchStarFlag = false;
    /// -1 while the ball sticks to a block's left side, +1 on its right.
    float stickyDirection = 0;
    Vec2 currentLaunchPower;
    struct {
        Seconds lastCollisionTime{};
        int lastCollisionType = 0;
        int lastCollisionOverlapGroup = 0;
        BoundsSide lastBoundsSide = BoundsSide::None;
    } lastContact;

    // The match

    std::string otherPlayerName;
    std::string otherPlayerCountry;
    int otherPlayerWin = 0;
    int otherPlayerLose = 0;
    Seconds sendTime{};
    int sendRandomStage = 0;

    /// A public field by its name: a pointer to a number or text, `monostate` for a field of any other type,
    /// and nothing for an unknown name.
    using Field = std::variant<std::monostate, int*, float*, Seconds*, std::string*>;
    std::optional<Field> findField(std::string_view name);
    std::vector<std::pair<std::string_view, Field>> settableFields();

    // A desktop's override files in the folder "stageData": lines of KEY=VALUE, with a comment after a tab.
    // A line that cannot be understood ends its file.

    /// "localization.txt": language, locale and nickname. They hold over what the device reports.
    void applyLocalization();
    /// "config.txt": any field that `findField` knows. Numbers are kept within what the game can work with.
    void applyConfigData();
    /// "shopProduct.txt": item_count_N and item_price_N.
    void applyShopProductData();

    // States

    GAME_PLAY_STATE getGamePlayState() const { return currentGamePlayState; }
    /// On a change the play screen reacts inside this call, and may rebuild the stage.
    void setGamePlayState(GAME_PLAY_STATE state);
    GAME_PLAY_TYPE getGamePlayType() const { return currentGamePlayType; }
    void setGamePlayType(GAME_PLAY_TYPE type) { currentGamePlayType = type; }
    GAME_PLAY_BALL_STATE getBallState() const { return currentBallState; }
    void setBallState(GAME_PLAY_BALL_STATE state);
    GAME_PLAY_BALL_TOUCH_STATE getBallTouchState() const { return currentBallTouchState; }
    void setBallTouchState(GAME_PLAY_BALL_TOUCH_STATE state) { currentBallTouchState = state; }
    GAME_PLAY_BALL_ACTION_STATE getBallActionState() const { return currentBallActionState; }
    void setBallActionState(GAME_PLAY_BALL_ACTION_STATE state);

    bool isPlaying() const { return currentGamePlayState == GAME_PLAY_STATE::PLAY; }
    /// A stage of the stage table, with or without its tutorial.
    bool isNumberedPlay() const;
    /// The attempt has begun and not yet ended, though it may be paused.
    bool isAttemptRunning() const;
    /// The one way to die; it does nothing outside a running attempt. The stage may have been rebuilt when it
    /// returns, so it is the last thing that a handler does.
    void killBall();
    /// Ends a dash, a flight or a hold: the ball state and the touch state become `None`.
    void releaseBall();
    /// Whether the ball held the item that saves it from a hazard. If so, that is now used up.
    bool spendPower();

    // The grid

    /// The middle of a cell.
    Vec2 getPosition(int x, int y) const;
    Vec2 getPosition(Cell cell) const { return getPosition(cell.x, cell.y); }
    /// Rounds toward zero, so the first column and row reach one cell beyond the grid.
    Cell getCoordinate(Vec2 position) const;
    /// The cells just left of, right of, above and below a position.
    std::array<Cell, 4> getCoordinateList(Vec2 position) const;
    /// From the grid's top left corner, y downward.
    Vec2 getGridPosition(Vec2 position) const;
    int cellKey(Cell cell) const { return toInt(cell.x + 1.0 * cell.y * currentGridMapData.cellCountX); }
    Cell cellOfKey(int key) const {
        return {key % currentGridMapData.cellCountX, key / currentGridMapData.cellCountX};
    }
    /// The pointer in the virtual screen's units, from its middle.
    Vec2 getMousePosition() const;
    /// Whether the pointer is over the play field, and not over a widget.
    bool canTouchArea() const;

    // Stages and progress

    GridMapData getGridMapData(const StageTableData& row) const;
    /// The stage text of the editor's objects, by column and row; never smaller than the screen's grid.
    std::string convertGridTextData(const std::map<int, std::map<int, GameToolObject*>>& grid) const;
    /// Null after the last stage.
    const StageTableData* getNextStageData() const;
    /// Records a clear of the current numbered stage. Nothing in the record is ever lowered.
    void setStageClearIndex();
    int getGameClearReward(int index) const;
    bool hasSavePoint() const { return onMySavePoint.x >= 0 && onMySavePoint.y >= 0; }

    // Pools

    /// Registers every kind; objects are made when they are first needed.
    void generateGamePlayPool();
    void createGamePlayObject(int type, int passActive, bool deepPass, int count);
    /// Enters an object for that cell in the table; the caller names, parents, places and shows it. Null for
    /// an unknown kind.
    GamePlayObject* pullGamePlayObject(int x, int y, int type);
    /// Harmless for an object that is in its pool already.
    void putGamePlayObject(GamePlayObject& obj);
    /// Returns every object to its pool and restarts the physics, so that the next stage plays the same
    /// whatever came before it.
    void clearGamePlayObjectArray();

    // Queries, in the table's order

    GamePlayObject* getObject(Cell cell) const { return objectActivities.at(cell); }
    GamePlayObject* getObject(int x, int y) const { return getObject({x, y}); }
    std::vector<GamePlayObject*> getObjectList(GAME_PLAY_OBJECT_TYPE type) const;
    /// The first object whose cell a ball at that point would touch.
    GamePlayObject* getCollisionObject(Vec2 point) const;
    /// Whether the point is inside a wall: an object that is solid, stays put and does not take the ball in.
    bool isInWall(Vec2 point) const;
    /// The objects within half a cell of the point.
    std::vector<GamePlayObject*> getCollisionObjectList(Vec2 point) const;

    // Effects

    /// Plays "Prefabs/effect/NAME", turned counter-clockwise by degrees. Null when there is no such effect.
    Node* playAttachParticle(std::string_view particleName, Node& parent, Vec2 position, float roatation = 0,
                             std::optional<Color> color = {});
    void destroyPlayEffect(Node& effect);
    void destroyAllPlayEffect();

private:
    void update() override;

    GAME_PLAY_TYPE currentGamePlayType = GAME_PLAY_TYPE::NONE;
    GAME_PLAY_STATE currentGamePlayState = GAME_PLAY_STATE::NONE;
    GAME_PLAY_BALL_STATE currentBallState = GAME_PLAY_BALL_STATE::None;
    GAME_PLAY_BALL_TOUCH_STATE currentBallTouchState = GAME_PLAY_BALL_TOUCH_STATE::None;
    GAME_PLAY_BALL_ACTION_STATE currentBallActionState = GAME_PLAY_BALL_ACTION_STATE::Teleport;
    /// By kind, the objects that are idle.
    std::map<int, std::deque<GamePlayObject*>> objectPool;
    std::vector<Ref<Node>> objectEffect;
};

}  // namespace vantor

/*
 * Carries out the editor's buttons. Test play, upload and save take the stage as text from
 * stageText() and hand it to the play screen, the server or a file; loading goes the other way and
 * merges a file through setGridTextData. An upload advances by callbacks, from the title to
 * upload, onUploaded and leave, with the loading cover up while the request runs. Save and load
 * are coroutines that pause while the file dialog is open.
 */
#include "common/MapProtocol.h"
#include "editor/FrameMainGameTool.h"
#include "editor/FrameMainPlayerMaps.h"
#include "editor/ToolScreens.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/StageFile.h"
#include "platform/Device.h"
#include "platform/FileDialog.h"
#include "services/MgrAdmob.h"
#include "services/Milestones.h"
#include "shell/Debug.h"
#include "shell/RootBase.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr const char* mapExtension = "csv";

/// Keeps the game covered while the dialog is open, and tells the player when it could not be shown.
Routine waitFor(FileDialog& dialog, const GameComponent& screen) {
    screen.root().ShowLoading(true);
    co_await dialog.completion();
    screen.root().ShowLoading(false);
    if (dialog.failed()) screen.root().ShowAlert(screen.strings().ERROR_MESSAGE);
}

/// Whether anything at all could be read from it as a map.
bool isMap(const GridMapData& map) {
    const auto hasObject = [](const auto& column) { return std::ranges::any_of(column, isObjectKind); };
    // A file with errors still passes if at least one object was read from it, and a stage without
    // objects passes if it parsed cleanly.
    return !map.isParseError || std::ranges::any_of(map.typeArray, hasObject);
}

}  // namespace

void FrameMainGameTool::onClickGamePlay() {
    playFX("sn1");
    using enum GAME_PLAY_OBJECT_TYPE;
    // Exactly one of each flag is needed, so a stage with none is refused just like one with two.
    if (tools().getObjectCount(kindNumber(StartFlag)) != 1 ||
        tools().getObjectCount(kindNumber(EndFlag)) != 1) {
        return root().ShowAlert(strings().TOOL_NOT_SET_FLAG_MESSAGE);
    }
    MgrAdmob::instance(engine()).showInterstitial();
    gamePlay().setGamePlayType(GAME_PLAY_TYPE::TOOL_PLAY);
    // The play screen gets the stage through this field, and showCurrentMap rebuilds the editor
    // from it on return.
    gamePlay().currentGridMapData = GridMapData(stageText());
    root().AttachFrame(FRAME_NAME::MainGamePlay);
}

void FrameMainGameTool::onClickUpload() {
    playFX("sn1");
    askForTitle(*this, strings().TOOL_SAVE_MAP_INPUT_MESSAGE,
                [this](const std::string& title) { upload(title); });
}

void FrameMainGameTool::upload(const std::string& title) {
    // The limit applies to the wire form, whose size may differ from that of the text, so the
    // converted text is measured.
    const std::string text = stageText();
    // The server would refuse it as if its title were taken, and send the player looking for another.
    if (protocol::mapToWire(text).size() > protocol::maxMapBytes)
        return root().ShowAlert(strings().ERROR_MESSAGE);
    root().ShowLoading(true);
    tools().sendUploadMap(title, userData().UUID, text, [this] { onUploaded(); });
}

void FrameMainGameTool::onUploaded() {
    root().ShowLoading(false);
    userData().addMakeMapCount();
    postHighestMilestone(engine(), Tally::Maps);
    root().ShowAlert(strings().MAP_UPLOAD_COMPLETED, AlertButtonType::OK, [this] {
        leave();
        // leave brings a player to the map browser but a developer to the lobby, where there is no
        // tab to open. The newest maps are loaded afresh, so the list can include this upload.
        if (root().isShowing(FRAME_NAME::MainPlayerMaps))
            root().frame<FrameMainPlayerMaps>()->chooseMenu("button_new");
    });
}

void FrameMainGameTool::onClickReset() {
    playFX("sn2");
    clearObjectGrid();
    onMoveGridMap(clock().now(), 0, 0);
}

Routine FrameMainGameTool::onClickSave() {
    playFX("sn1");
    const Device& device = engine().get<Device>();
    if (!device.isDesktop()) co_return;
    FileDialog dialog(engine(), {.title = "save map data",
                                 .folder = device.stageDataFolder(),
                                 .extension = mapExtension,
                                 .nameToSave = "new_map_data"});
    co_await waitFor(dialog, *this);
    if (!dialog.chosen()) co_return;

    const std::error_code error = replaceFile(*dialog.chosen(), stageText());
    if (error) Debug::LogError("Cannot write " + dialog.chosen()->string() + ": " + error.message());
    root().ShowAlert(error ? strings().ERROR_MESSAGE : "파일 저장 완료");
}

Routine FrameMainGameTool::onClickLoad() {
    playFX("sn1");
    const Device& device = engine().get<Device>();
    if (!device.isDesktop()) co_return;
    FileDialog dialog(
        engine(), {.title = "load map data", .folder = device.stageDataFolder(), .extension = mapExtension});
    co_await waitFor(dialog, *this);
    // A cancelled dialog has no chosen path. The error code keeps exists from throwing, so a path
    // that cannot be examined ends the load quietly too.
    if (std::error_code ignored; !dialog.chosen() || !exists(*dialog.chosen(), ignored)) co_return;

    const StageFile stage = readStageFile(*dialog.chosen());
    if (!stage.problem.empty()) Debug::LogError(stage.problem);
    const GridMapData map(stage.text.value_or(""));
    if (isMap(map)) {
        // Objects already painted stay where the file has an object in the same cell, so an exact
        // copy of the file needs a reset first.
        setGridTextData(map);
    } else {
        root().ShowAlert(strings().ERROR_MESSAGE);
    }
}

void FrameMainGameTool::onClickExit() {
    playFX("sn2");
    onExit();
}

void FrameMainGameTool::onExit() {
    root().ShowAlert(strings().TOOL_EXIT_MESSAGE, AlertButtonType::OK_CANCEL, [this] { leave(); });
}

void FrameMainGameTool::leave() {
    const bool isPlayer = tools().currentToolType == TOOL_TYPE::PLAYER;
    root().AttachFrame(isPlayer ? FRAME_NAME::MainPlayerMaps : FRAME_NAME::MainLobby);
    // Drops the painted stage; only text taken from it earlier remains.
    clearObjectGrid();
}

}  // namespace vantor

/*
 * Resets the clock and the camera for a screen, and opens the title dialog with its length and
 * character limits.
 */
#include "editor/ToolScreens.h"

#include "common/MapProtocol.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "shell/FrameModalInput.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"

namespace vantor {

void resetTimeAndCamera(const GameComponent& screen) {
    screen.clock().setTimeScale(1);
    screen.rootData().m_camera->node().setPosition({});
}

void askForTitle(const GameComponent& screen, std::string_view question,
                 std::function<void(const std::string&)> answer) {
    // When no dialog is attached, nothing opens and `answer` is never called.
    if (auto* dialog = screen.root().attach<FrameModalInput>()) {
        dialog->setData(question, std::move(answer), protocol::maxTitleLength,
                        TextInput::Validation::LettersAndDigits);
    }
}

}  // namespace vantor

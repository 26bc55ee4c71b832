#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the editor and the browser have in common.
namespace vantor {

class GameComponent;

/// The top rows of the grid, which lie under the toolbar and stay empty in a player's map.
inline constexpr int toolbarRows = 2;
inline constexpr std::string_view toolObjectTemplate = "Prefabs/gameTool/GameToolObject";

/// Undoes what a play may have left behind.
void resetTimeAndCamera(const GameComponent& screen);

/// Opens the input dialog for a text that the server takes as a title.
void askForTitle(const GameComponent& screen, std::string_view question,
                 std::function<void(const std::string&)> answer);

}  // namespace vantor

#pragma once

namespace vantor {

class Node;

/// Gives the play screen's tutorial panel the overlay of a stage, by its number from 1. False when that stage
/// has none.
bool addTutorial(Node& panel, int stageNumber);
void removeTutorial(Node& panel);

}  // namespace vantor

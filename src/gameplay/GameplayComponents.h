/*
 * Declares the call that registers the gameplay components with `Templates`.
 */
#pragma once

namespace vantor {

class Templates;

void addGameplayComponents(Templates& templates);

}  // namespace vantor

/*
 * Declares the one call that registers the play frames.
 */
#pragma once

namespace vantor {

class Templates;

void addPlayComponents(Templates& templates);

}  // namespace vantor

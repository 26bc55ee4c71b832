/*
 * Declares the call that registers the shell's components with the templates.
 */
#pragma once

namespace vantor {

class Templates;

void addShellComponents(Templates& templates);

}  // namespace vantor

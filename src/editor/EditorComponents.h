/*
 * Declares the one function that registers the editor's components with Templates.
 */
#pragma once

namespace vantor {

class Templates;

void addEditorComponents(Templates& templates);

}  // namespace vantor

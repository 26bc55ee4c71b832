/*
 * Declares the one call that adds the service components to a Templates object.
 */
#pragma once

namespace vantor {

class Templates;

void addServicesComponents(Templates& templates);

}  // namespace vantor

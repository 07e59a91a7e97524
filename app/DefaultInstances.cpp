/*
 * Gives the project's two data blocks their storage, initialised without running any code.
 */
#include "app/DefaultInstances.h"

namespace app {

constinit DefaultInstances defaultInstances;
constinit WorkingSpace workingSpace;

}  // namespace app

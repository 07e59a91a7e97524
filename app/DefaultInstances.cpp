#include "app/DefaultInstances.h"

namespace app {

constinit DefaultInstances defaultInstances;

}  // namespace app

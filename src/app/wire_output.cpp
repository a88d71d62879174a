#include "app/wiring.h"

namespace app {

void wire_output() {}

}  // namespace app

#include "app/wiring.h"

namespace app {

void wire_settings() {}

}  // namespace app

#include "app/wiring.h"

namespace app {

void wire_editor() {}

}  // namespace app

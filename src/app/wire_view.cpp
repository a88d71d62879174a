#include "app/wiring.h"

namespace app {

void wire_view() {}

}  // namespace app

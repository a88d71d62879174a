/*
 * Defines the reset of the import state listed in KELVOR_IMPORT_STATE.
 */
#include "import/import_state.h"

namespace import {

void reset_import_state() { KELVOR_RESET_STATE(KELVOR_IMPORT_STATE) }

}  // namespace import

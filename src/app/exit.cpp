#include "app/exit.h"

#include "windows/handles.h"
#include "model/drawing.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings.h"
#include "windows/config_notices.h"

namespace app {

namespace {

// Element k := the position in millimetres. An element that already stands
// for this very step count keeps its own finer value, so a machine that did
// not move gives back exactly the file it was started from.
void store_position(int k, long long steps, double resolution) {
    const double mm = settings::element(k);
    if (resolution != 0 && model::round_half_up(mm / resolution) == steps) return;
    settings::set_element(k, static_cast<double>(steps) * resolution);
}

}  // namespace

void onClick_go_exit() {
    using namespace settings;
    if (configRecord.size() >= static_cast<size_t>(kElemSavedPosZ)) {
        store_position(kElemSavedPosX, machinePosX, resolutionX);
        store_position(kElemSavedPosY, machinePosY, resolutionY);
        store_position(kElemSavedPosZ, machinePosZ, resolutionZ);
    }
    fileOutData = configRecord;
    if (configRecord.size() > 10) windows::write_config_file_and_show_notice(configPath, fileOutData);
    platform::close_window(handles::mainWindow);
}

}  // namespace app

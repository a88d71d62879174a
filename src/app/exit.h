// The EXIT command of the main window.
#pragma once

namespace app {

// Click handler of EXIT: stores the machine position (mm) in settings
// elements 5-7, writes the configuration file and closes the main window.
void onClick_go_exit();

}  // namespace app

#include "windows/handles.h"
#include "app/wiring.h"
#include "view/view.h"

namespace app {

// The drawing area's and the strips' paint handlers, PAN and ZOOM TO BLOCK.
void wire_view() {
    using namespace handles;
    platform::on_paint(canvas, view::Paint);
    platform::on_paint(statusStrip, view::onPaint_Ixax);
    platform::on_paint(promptStrip, view::onPaint_xax);
    platform::on_paint(mainWindow, view::Painx);
    platform::on_paint(machineTypeLabel, view::onPaint_mtyp);
    platform::on_click(panButton, view::onclick_pan);
    platform::on_click(zoomToBlockButton, view::onclick_z2b);
}

}  // namespace app

// The DXF import from the file's bytes to the placed drawing: the reading,
// the choice of driver by version and counts, joining the pieces, turning
// them into entities, moving them to the block start and putting a kept
// drawing in front. It shows nothing itself: the messages to show and the
// status text come back as values.
#pragma once

#include "import/dxf_reader.h"
#include "model/drawing.h"
#include "platform/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace import {

struct DxfMessage {
    std::string text, title;
    int style = 0;
};

enum class DxfDriver { None, R12LinesArcs, R12Polylines, Dxf2000 };

struct DxfImport {
    // true: model::drawing holds the kept drawing followed by the imported
    // entities. false: the import ended early and model::drawing holds the
    // kept drawing alone, as it was.
    bool loaded = false;
    // Set when the import ended early because the file held nothing to load:
    // no ENTITIES section, or none of the kinds the import reads (LINE, ARC,
    // the polylines of its family), and no damaged line. Not set when it was
    // refused: a cut entity, numbers or points beyond what the machine
    // holds, or every entity of a kind it reads left out as damaged.
    bool nothingToLoad = false;
    DxfDriver driver = DxfDriver::None;
    // The status-strip text of a drawing loaded (shown on green); empty when
    // the import ended early.
    std::string status;
    std::vector<DxfMessage> messages;  // to be shown in this order
    DxfRead read;                      // versions, counts and what was left out
    // Why the file could not be read to its end; the import then ended early
    // with no message of its own, and the caller says why.
    std::string unreadable;
};

// Rounds every coordinate of model::importPieces to two decimals.
void round_pieces();

// Imports the DXF text from `source` into model::drawing (which the clearing
// step left empty). `kept` is the drawing the operator chose to keep,
// `keptMaxY` its highest Y (at least 0); the imported objects are placed
// above it and follow it in the cutting order. The text is read in parts, so
// that no more of it than the part at hand takes memory.
DxfImport import_dxf(DxfSource source, const model::Drawing& kept, double keptMaxY);
// The same for a text in memory.
DxfImport import_dxf(std::string_view text, const model::Drawing& kept, double keptMaxY);

// The parts of an open file, each read when the import asks for it; a read
// that fails ends the text, and its reason comes with it.
DxfSource file_source(platform::FileParts& parts);

}  // namespace import

// The import's program-wide state: the drawing an import holds aside while it
// reads, with its highest point, and the NC import's file.
#pragma once

#include "model/drawing.h"
#include "platform/state_list.h"

#include <string>

namespace import {

// The maker's support address, named in the messages about unreadable files.
inline constexpr const char* kSupportAddress = "support@kelvor.example";

#define KELVOR_IMPORT_STATE(X)                                                            \
    /* The drawing on screen while a DXF import builds its own, and its highest Y */      \
    /* (at least 0): put in front of the imported objects after a NO to the clearing */   \
    /* question, put back as it was when the import fails. Empty between imports. */      \
    X(model::Drawing, keptDrawing, {})                                                    \
    X(double, keptMaxY, 0.0)                                                              \
    /* The path the NC import's file dialog returned ("" when it was cancelled). */       \
    X(std::string, currentFileName, {})                                                   \
    /* The program's name and date that the main window's caption puts after the */      \
    /* name of an imported file. */                                                       \
    X(std::string, versionText, "Kelvor  KV ., 14.1.2024")

KELVOR_DECLARE_STATE(KELVOR_IMPORT_STATE)

// Sets every variable above to its start value.
void reset_import_state();

}  // namespace import

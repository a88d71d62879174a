// The import's program-wide state: the drawing kept by the clearing question
// and its highest point, the question's answer, and the NC import's file.
#pragma once

#include "model/drawing.h"
#include "platform/state_list.h"

#include <string>

namespace import {

// The maker's support address, named in the messages about unreadable files.
inline constexpr const char* kSupportAddress = "support@kelvor.example";

#define KELVOR_IMPORT_STATE(X)                                                            \
    /* The drawing kept by a NO answer to the clearing question, and its highest Y */     \
    /* (at least 0); put back in front of the next import's objects, or at once */        \
    /* when an import ends before placing anything. */                                    \
    X(model::Drawing, keptDrawing, {})                                                    \
    X(double, keptMaxY, 0.0)                                                              \
    /* The answer of the clearing question, or of the NC import's question (6 YES, */     \
    /* 7 NO). */                                                                          \
    X(int, boxAnswer, 0)                                                                  \
    /* The path the NC import's file dialog returned ("" when it was cancelled). */       \
    X(std::string, currentFileName, {})                                                   \
    /* The program's name and date that the main window's caption puts after the */      \
    /* name of an imported file. */                                                       \
    X(std::string, versionText, "Kelvor  KV ., 14.1.2024")

KELVOR_DECLARE_STATE(KELVOR_IMPORT_STATE)

// Sets every variable above to its start value.
void reset_import_state();

}  // namespace import

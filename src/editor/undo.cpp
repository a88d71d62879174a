#include "editor/undo.h"

namespace editor {

namespace {
std::vector<model::Drawing> stack;
}

void push_undo() { stack.push_back(model::drawing); }
std::size_t undo_depth() { return stack.size(); }
void clear_undo() { stack.clear(); }

}  // namespace editor

#include "editor/editor_state.h"


namespace editor {

void reset_editor_state() { KELVOR_RESET_STATE(KELVOR_EDITOR_STATE) }

model::Entity* entity_at(int position) {
    if (position < 1 || position > static_cast<int>(model::drawing.size())) return nullptr;
    model::Entity& e = model::drawing[static_cast<std::size_t>(position - 1)];
    return e.empty() ? nullptr : &e;
}

}  // namespace editor

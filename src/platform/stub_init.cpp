// Temporary: replaced by the Qt implementation.
#include "platform/platform.h"
namespace platform {
void init(int, char**) {}
namespace test { void enable_scripted() {} }
}

// Program-wide state written once. A subsystem lists its variables as rows
// X(type, name, start value); KELVOR_DECLARE_STATE makes each row an inline
// variable with its start value, and KELVOR_RESET_STATE (inside the
// subsystem's reset) gives each its start value again. The declaration and
// the reset therefore cannot drift apart.
//
// A type or start value with a comma in it is written through an alias or in
// parentheses.
#pragma once

#define KELVOR_STATE_DECLARE_ROW(type, name, start) inline type name = start;
#define KELVOR_STATE_RESET_ROW(type, name, start) name = start;

#define KELVOR_DECLARE_STATE(LIST) LIST(KELVOR_STATE_DECLARE_ROW)
#define KELVOR_RESET_STATE(LIST) LIST(KELVOR_STATE_RESET_ROW)

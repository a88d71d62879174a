// The address of the program's web help page. The web help setting starts
// with it, and the splash picture shows it on its web line.
#pragma once

namespace settings {

inline constexpr const char* kWebHelpAddress = "https://example.org/kelvor/help";

}  // namespace settings

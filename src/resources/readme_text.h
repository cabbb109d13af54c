#pragma once
#include <string>

namespace resources {

// The read-me text of the instructions page: CR LF line ends, ending in three blanks and a break.
std::string readmeText();

}  // namespace resources

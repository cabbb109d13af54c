#pragma once
#include <string>

namespace resources {

// The application title: the product name, the title of every message box that gives none.
extern const std::string kAppTitle;
// The maker's support web address, given by the read-me text and by the confirmation text.
extern const std::string kSupportWebAddress;

}  // namespace resources

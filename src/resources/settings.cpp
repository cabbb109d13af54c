/*
 * Defines the application title and the support address that settings.h declares.
 */
#include "settings.h"

namespace resources {

const std::string kAppTitle = "Bootcrest";
const std::string kSupportWebAddress = "http://www.quillmere.com/support";

}  // namespace resources

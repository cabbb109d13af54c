#pragma once
// The stored window definitions, one per window.
#include "forms/definition.h"

namespace resources {

const forms::FormDef& Form1Def();  // main page
const forms::FormDef& Form2Def();  // new-bitmap page
const forms::FormDef& Form3Def();  // edit page
const forms::FormDef& Form4Def();  // staging page
const forms::FormDef& Form5Def();  // reboot page
const forms::FormDef& Form6Def();  // logo-pool page
const forms::FormDef& Form7Def();  // progress window
const forms::FormDef& Form8Def();  // instructions page
const forms::FormDef& frmSplashDef();  // splash screen
const forms::FormDef& frmAboutDef();   // About box

}  // namespace resources

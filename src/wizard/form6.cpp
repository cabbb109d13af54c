#include "form6.h"

#include "forms/app.h"
#include "platform/services.h"
#include "resources/window_defs.h"

namespace wizard {

namespace {
forms::Picture loadPoolPicture(const std::string& poolDir, const std::string& entry) {
    auto& os = platform::services();
    return os.LoadPicture(os.AppPath() + poolDir + entry);
}
}  // namespace

Form6::Form6() : WorkPage(resources::Form6Def()) {
    File1.Click = [this] { File1_Click(); };
}

void Form6::op2_step() {
    writeStepPanel(*this, 2);
    if (File1.listIndex() != -1) Image1(0).setPicture(loadPoolPicture("\\BMPDir\\", File1.list(File1.listIndex())));
}

void Form6::File1_Click() {
    if (File1.listIndex() == -1) return;
    Label2.setCaption(kFlagSet);
    const auto failed = forms::OnErrorResumeNext(
        [&] { Image1(0).setPicture(loadPoolPicture("\\BmpDir\\", File1.list(File1.listIndex()))); });
    if (failed) app().MsgBox("Invalid .bmp file. Choose others in the list.", forms::mb::OKOnly, "Bootcrest");
}

}  // namespace wizard
